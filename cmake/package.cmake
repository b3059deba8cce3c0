# Installation and the Debian package.
#
# The program, its two libraries and the translation catalogues share one
# private folder, so the catalogues are found beside the executable and the
# libraries through an RPATH of $ORIGIN; the command in the PATH is a link to it.
# The folder is below the multiarch library folder: no other program loads
# these libraries, so the linker's cache need not know them.
include(GNUInstallDirs)

# Folders as Debian has them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(TILLVANE_PACKAGE tillvane-network)
set(TILLVANE_APP_ID com.orbelin.TillvaneNetwork)
set(TILLVANE_PROGRAM_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/${TILLVANE_PACKAGE})
set(TILLVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${TILLVANE_PACKAGE})

set_target_properties(TillvaneNetwork tillvane tillvane_logic PROPERTIES INSTALL_RPATH "$ORIGIN")

# What the package ships is built with Debian's hardening, as dpkg-buildflags
# gives it with every feature on: stack protector, format checks, fortified
# functions, full RELRO with BIND_NOW. The build type still decides
# optimisation and debug information; without optimisation the fortified
# functions are left out, since they need it.
find_program(TILLVANE_DPKG_BUILDFLAGS dpkg-buildflags)
if(TILLVANE_DPKG_BUILDFLAGS)
    foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${TILLVANE_DPKG_BUILDFLAGS} --get ${_kind}
                        OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE)
        separate_arguments(_hardening_${_kind} UNIX_COMMAND "${_flags}")
    endforeach()
    list(FILTER _hardening_CXXFLAGS EXCLUDE REGEX "^-(O|g|ffile-prefix-map)")
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        list(FILTER _hardening_CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
    endif()
    foreach(_target TillvaneNetwork tillvane tillvane_logic)
        target_compile_options(${_target} PRIVATE ${_hardening_CPPFLAGS} ${_hardening_CXXFLAGS})
        target_link_options(${_target} PRIVATE ${_hardening_LDFLAGS})
    endforeach()
endif()
install(TARGETS TillvaneNetwork RUNTIME DESTINATION ${TILLVANE_PROGRAM_DIR})
install(TARGETS tillvane tillvane_logic LIBRARY DESTINATION ${TILLVANE_PROGRAM_DIR} NAMELINK_SKIP)
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ DESTINATION ${TILLVANE_PROGRAM_DIR}
        FILES_MATCHING PATTERN "tillvane_*.qm")
file(RELATIVE_PATH _program_from_bin /${CMAKE_INSTALL_BINDIR} /${TILLVANE_PROGRAM_DIR}/TillvaneNetwork)
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"${_program_from_bin}\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${TILLVANE_PACKAGE}\" SYMBOLIC)")

set(_packaging ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${_packaging}/${TILLVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${TILLVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(_px 48 64 128 256)
    install(FILES ${_packaging}/icons/${_px}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_px}x${_px}/apps RENAME ${TILLVANE_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/source/logo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TILLVANE_APP_ID}.svg)

# Debian wants the manual page and the changelog compressed, reproducibly.
set(_man ${CMAKE_BINARY_DIR}/packaging/${TILLVANE_PACKAGE}.1.gz)
set(_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${_man} ${_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${_packaging}/${TILLVANE_PACKAGE}.1 > ${_man}
    COMMAND gzip -9n -c ${_packaging}/changelog > ${_changelog}
    DEPENDS ${_packaging}/${TILLVANE_PACKAGE}.1 ${_packaging}/changelog
    VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${_man} ${_changelog})
install(FILES ${_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_changelog} ${_packaging}/copyright DESTINATION ${TILLVANE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TILLVANE_PACKAGE})
set(CPACK_PACKAGE_VENDOR Orbelin)
set(CPACK_PACKAGE_CONTACT "Orbelin <support@tillvane.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point of sale and back office for shops, restaurants and cafes")
# One text: pieces joined as a list would lose the semicolon the text holds.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tillvane Network rings up sales at the till and runs a shop's back office:\n"
    "barcode scanning, product buttons, a customer pole display, parked sales,\n"
    "returns, receipts and invoices; products, stock batches, customers, vendors,\n"
    "purchase orders, expenses, labels, reports, backups, users and roles. The\n"
    "data lives in MariaDB or MySQL databases on a server the tills share.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.tillvane.net)
# The shared libraries' packages come from dpkg-shlibdeps; the driver plugin is
# loaded at run time and the dump tool started, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5sql5-mysql, mariadb-client")
# Fonts for the Arabic, Indic and East Asian catalogues, Qt's own catalogues
# for its standard buttons, and xdg-open, which opens the PDFs and e-mail drafts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, qttranslations5-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "mariadb-server, galera-4")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
