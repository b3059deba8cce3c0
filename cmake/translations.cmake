# Translation catalogues: translations/tillvane_<language>.ts in the source tree,
# written by lrelease beside the executable ("tillvane_de.qm"), where the program
# looks for the chosen language's catalogue. The catalogues hold every message of
# these folders' sources and forms; to bring them to today's sources (new
# messages come in unfinished, gone ones are dropped):
#   lupdate foundation shell reportengine inventory pos purchasing reports settings barcodes \
#       -locations none -no-obsolete -ts translations/tillvane_*.ts
# The catalogues test runs lupdate over the same folders and names each message
# a catalogue lacks or leaves unfinished.
set(TILLVANE_TRANSLATED_FOLDERS foundation shell reportengine inventory pos purchasing reports settings barcodes)

file(GLOB _ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/tillvane_*.ts)
set(_qm_files)
foreach(_ts ${_ts_files})
    get_filename_component(_name ${_ts} NAME_WE)
    set(_qm ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${_name}.qm)
    add_custom_command(
        OUTPUT ${_qm}
        COMMAND Qt5::lrelease -silent ${_ts} -qm ${_qm}
        DEPENDS ${_ts}
        VERBATIM)
    list(APPEND _qm_files ${_qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${_qm_files})
