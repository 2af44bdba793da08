# What `cmake --install` puts on the system: the program, its desktop entry,
# its icon and its AppStream metadata, laid out as a desktop expects them; and
# the Debian package CPack builds from the same files.
include(GNUInstallDirs)

# The program links only system libraries: no search path of its own.
set_target_properties(veltramix PROPERTIES INSTALL_RPATH "")
install(TARGETS veltramix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/${VX_ID_ESCRITORIO}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The configured address goes into XML: a query string's "&" must be escaped.
string(REPLACE "&" "&amp;" VX_DIRECCION_WEB_XML "${VX_DIRECCION_WEB}")
configure_file(${PROJECT_SOURCE_DIR}/data/${VX_ID_ESCRITORIO}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${VX_ID_ESCRITORIO}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VX_ID_ESCRITORIO}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/data/iconos/${VX_ID_ESCRITORIO}.svg
        DESTINATION ${_hicolor}/scalable/apps)
foreach(_tamano IN LISTS VX_TAMANOS_ICONO)
  install(FILES ${PROJECT_SOURCE_DIR}/data/iconos/${_tamano}.png
          DESTINATION ${_hicolor}/${_tamano}x${_tamano}/apps
          RENAME ${VX_ID_ESCRITORIO}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltramix)
set(CPACK_PACKAGE_VENDOR VELTRAMIX)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Planificador de apuestas de PRIMITIVA, BONOLOTO y EURODREAMS")
set(CPACK_PACKAGE_DESCRIPTION
    "Genera todas las apuestas de seis números de los números marcados, quita\n\
las que rechazan los filtros, las reduce por cobertura, calcula sus\n\
garantías, las guarda cifradas y las escruta contra los sorteos.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELTRAMIX <soporte@veltramix.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VX_DIRECCION_WEB})
# The libraries the program links come from dpkg-shlibdeps; what Qt loads at
# run time is not linked, so it is named here: the X11/Wayland window plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The results service is reached over HTTPS, which needs the CA certificates.
# Qt's own dialogs and buttons are in Spanish only with Qt's translations; the
# program still runs, in English there, without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, qt6-translations-l10n")
include(CPack)
