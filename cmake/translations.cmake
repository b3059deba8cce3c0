# Translation catalogues: one for each language whose messages are translated,
# kept as translations/tillvane_<language>.ts in the source tree and written by
# lrelease beside the executable ("tillvane_de.qm"). A language without one gets
# no catalogue, so choosing it runs the program's missing-catalogue report
# instead of loading an empty catalogue. To start or refresh a language's file:
#   lupdate foundation shell reportengine inventory pos purchasing reports settings barcodes \
#       -ts translations/tillvane_de.ts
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
