# Installing the program the Linux way (cmake --install, cpack -G DEB):
#   bin/veltrano4, bin/newvane                the two programs
#   share/veltrano4/                           read-only resources (languages,
#                                              sounds, release notes, update key)
#   share/veltrano4/help/                      the user's guide
#   share/veltrano4/sample-data/               the invented sample crane data
#                                              (component "sampledata")
#   share/applications, share/metainfo,        desktop entry, AppStream file,
#   share/mime/packages, share/icons/hicolor   file types and icons
# Installed, the program finds share/veltrano4 from its binary's folder.
include(GNUInstallDirs)
set(VELTRANO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/veltrano4)

install(TARGETS veltrano4 newvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${VELTRANO_SHARE_DIR}
        COMPONENT program)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/manual/ DESTINATION ${VELTRANO_SHARE_DIR}/help
        COMPONENT program)
foreach(p ${VELTRANO_HELP_PICTURES})
    get_filename_component(dir ${p} DIRECTORY)
    install(FILES ${CMAKE_SOURCE_DIR}/docs/screens/${p} DESTINATION ${VELTRANO_SHARE_DIR}/screens/${dir}
            COMPONENT program)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/sample-data/ DESTINATION ${VELTRANO_SHARE_DIR}/sample-data
        COMPONENT sampledata)

set(pkg ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${pkg}/veltrano4.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${pkg}/org.veltrano.Veltrano4.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${pkg}/veltrano4-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME veltrano4.xml COMPONENT program)
install(FILES ${pkg}/icons/veltrano4.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${pkg}/icons/veltrano4-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME veltrano4.png COMPONENT program)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)

# The .deb's dependencies are the run-time part of scripts/packages.txt.
file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/packages.txt package_lines)
set(runtime_packages)
set(in_runtime FALSE)
foreach(line ${package_lines})
    if(line MATCHES "^# run-time")
        set(in_runtime TRUE)
    elseif(line MATCHES "^#")
        set(in_runtime FALSE)
    elseif(in_runtime AND NOT line STREQUAL "")
        list(APPEND runtime_packages ${line})
    endif()
endforeach()
list(JOIN runtime_packages ", " VELTRANO_DEB_DEPENDS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/scripts/packages.txt)

set(CPACK_PACKAGE_NAME veltrano4)
set(CPACK_PACKAGE_VENDOR "Veltrano4 developers")
set(CPACK_PACKAGE_CONTACT "Veltrano4 developers <veltrano4@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lift planner for mobile and tower cranes")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_COMPONENTS_ALL program sampledata)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VELTRANO_DEB_DEPENDS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
