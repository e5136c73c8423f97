# Installed like any Linux application (`cmake --install`, prefix /usr/local by default, staged
# with DESTDIR): the programs in bin/, what they read in share/lumeo/ (found from the
# executable's own place, see DossiersProgramme), the icon in the icon theme, a desktop entry
# that opens the formats the engine reads, a thumbnailer so that file managers show every one
# of them, an AppStream file and a manual page. `cpack -G DEB` makes a Debian package of it.
include(GNUInstallDirs)

# The types the engine reads, as the shared MIME database names them (image/x-pcx is an older
# name of the PCX type that some systems still give).
set(LUMEO_MIME_TYPES "image/jpeg;image/gif;image/tiff;image/vnd.zbrush.pcx;image/x-pcx;image/png;image/bmp;image/x-tga;image/x-portable-bitmap;image/x-portable-graymap;image/x-portable-pixmap;image/x-portable-anymap;image/vnd.microsoft.icon;image/x-win-bitmap;image/wmf;image/emf;")

# AppStream names its screenshots by web address. Where the project publishes docs/ (the
# screenshots made by scripts/screenshots.sh), give its address and the AppStream file names
# them; with none, it names none rather than an address that does not exist.
set(LUMEO_SCREENSHOT_URL "" CACHE STRING "Web address of the folder that holds the docs/ screenshots")
set(LUMEO_SCREENSHOTS "")
if(LUMEO_SCREENSHOT_URL)
    set(LUMEO_SCREENSHOTS "  <screenshots>\n")
    foreach(shot IN ITEMS "main:The main window" "plein-ecran:The full-screen viewer"
                          "convertir:The batch converter" "remplacer:The replace question")
        string(REPLACE ":" ";" parts "${shot}")
        list(GET parts 0 name)
        list(GET parts 1 caption)
        set(type "")
        if(name STREQUAL "main")
            set(type " type=\"default\"")
        endif()
        string(APPEND LUMEO_SCREENSHOTS "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
               "      <image>${LUMEO_SCREENSHOT_URL}/${name}.png</image>\n    </screenshot>\n")
    endforeach()
    string(APPEND LUMEO_SCREENSHOTS "  </screenshots>\n")
endif()

set(LUMEO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
configure_file(${LUMEO_PACKAGING}/lumeo.desktop.in ${CMAKE_BINARY_DIR}/packaging/lumeo.desktop @ONLY)
configure_file(${LUMEO_PACKAGING}/lumeo.thumbnailer.in ${CMAKE_BINARY_DIR}/packaging/lumeo.thumbnailer @ONLY)
configure_file(${LUMEO_PACKAGING}/fr.sorelle.lumeo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/fr.sorelle.lumeo.metainfo.xml @ONLY)

# PNG renderings of the icon for the theme's fixed sizes, drawn by Qt SVG at build time.
set(LUMEO_ICON_SIZES 16 22 24 32 48 64 128 256)
add_executable(lumeo-rendu-icone ${LUMEO_PACKAGING}/RenduIcone.cpp)
target_link_libraries(lumeo-rendu-icone PRIVATE Qt6::Gui Qt6::Svg)
set(LUMEO_ICON_PNGS)
foreach(size IN LISTS LUMEO_ICON_SIZES)
    list(APPEND LUMEO_ICON_PNGS ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/apps/lumeo.png)
endforeach()
add_custom_command(OUTPUT ${LUMEO_ICON_PNGS}
    COMMAND lumeo-rendu-icone ${CMAKE_SOURCE_DIR}/resources/lumeo.svg
            ${CMAKE_BINARY_DIR}/packaging/icons ${LUMEO_ICON_SIZES}
    DEPENDS lumeo-rendu-icone ${CMAKE_SOURCE_DIR}/resources/lumeo.svg VERBATIM)
add_custom_target(lumeo_icons ALL DEPENDS ${LUMEO_ICON_PNGS})

install(TARGETS lumeo lumeo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumeo
        FILES_MATCHING PATTERN "*.lng" PATTERN "*.svg" PATTERN "*.html")
install(FILES ${CMAKE_SOURCE_DIR}/resources/lumeo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${CMAKE_BINARY_DIR}/packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/lumeo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/lumeo.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(FILES ${CMAKE_BINARY_DIR}/packaging/fr.sorelle.lumeo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LUMEO_PACKAGING}/lumeo-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: installed under /usr, its library dependencies computed from the
# binaries by dpkg-shlibdeps; the fonts that metafile text is drawn with are data, named here.
set(CPACK_PACKAGE_NAME lumeo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorelle")
set(CPACK_PACKAGE_CONTACT "Lumeo developers <lumeo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Picture manager: browse, view, edit, convert and sort pictures")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
