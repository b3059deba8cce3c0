# Translation catalogues: lupdate collects the texts from the sources, lrelease
# writes one catalogue per language beside the executable ("tillvane_de.qm").
set(TILLVANE_LANGUAGES cn ar es fr de it pt ru hi ur jp ko ml bn)
get_target_property(_tillvane_sources tillvane SOURCES)
get_target_property(_tillvane_logic_sources tillvane_logic SOURCES)
list(APPEND _tillvane_sources ${_tillvane_logic_sources})
set(_ts_files)
set(_qm_files)
set(_release_commands)
foreach(_lang ${TILLVANE_LANGUAGES})
    set(_ts ${CMAKE_BINARY_DIR}/translations/tillvane_${_lang}.ts)
    set(_qm ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tillvane_${_lang}.qm)
    list(APPEND _ts_files ${_ts})
    list(APPEND _qm_files ${_qm})
    list(APPEND _release_commands COMMAND Qt5::lrelease -silent ${_ts} -qm ${_qm})
endforeach()
set(_source_dirs)
foreach(_dir foundation shell reportengine inventory pos purchasing reports settings barcodes)
    list(APPEND _source_dirs ${CMAKE_SOURCE_DIR}/${_dir})
endforeach()
add_custom_command(
    OUTPUT ${_qm_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND Qt5::lupdate -silent -no-obsolete ${_source_dirs} -ts ${_ts_files}
    ${_release_commands}
    DEPENDS ${_tillvane_sources}
    COMMENT "Building translation catalogues"
    VERBATIM)
add_custom_target(translations ALL DEPENDS ${_qm_files})
