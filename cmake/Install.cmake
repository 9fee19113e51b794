# Installing the program the Linux way (cmake --install, cpack -G DEB):
#   bin/veltrano4                              the program
#   libexec/veltrano4/newvane                  its update runner
#   share/veltrano4/                           read-only resources (languages,
#                                              sounds, release notes, update key)
#   share/veltrano4/help/, screens/            the user's guide and its pictures
#   share/veltrano4/sample-data/               the invented sample crane data
#                                              (component "sampledata")
#   share/applications, share/metainfo,        desktop entry, AppStream file,
#   share/mime/packages, share/icons/hicolor   file types and icons
# Installed, the program finds share/veltrano4 from its binary's folder.
#
# cpack -G DEB makes two packages: veltrano4 (this machine's architecture:
# the programs, the desktop files, the manual page) and veltrano4-data
# (Architecture: all: everything in share/veltrano4, the same on every
# machine), which veltrano4 depends on at its own version.
include(GNUInstallDirs)
# The documentation folder is named after the package, as Debian puts it
# (GNUInstallDirs would name it after the project, "Veltrano4").
set(CMAKE_INSTALL_DOCDIR share/doc/veltrano4)
set(VELTRANO_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/veltrano4)

# Who answers for the package, and the day of this release (the Debian
# changelog and the AppStream release read them).
set(VELTRANO_PACKAGE_MAINTAINER "Veltrano4 maintainers <packages@veltrano.org>"
    CACHE STRING "The package's maintainer: name and e-mail address")
set(VELTRANO_RELEASE_DATE "2026-12-18" CACHE STRING "The release's date, YYYY-MM-DD")
execute_process(COMMAND date -u -R -d "${VELTRANO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VELTRANO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

# Manual pages and the changelog, compressed as Debian installs them
# (gzip -9n: no name or time in the file, so each build gives the same bytes).
set(VELTRANO_DOC_OUT ${CMAKE_BINARY_DIR}/packaging)
set(VERSION ${PROJECT_VERSION})
set(_compressed)
# One page: the update runner is no command of its own (it is started by the
# program from libexec), so its part is a section of veltrano4(1).
configure_file(${CMAKE_SOURCE_DIR}/docs/man/veltrano4.1 ${VELTRANO_DOC_OUT}/veltrano4.1 @ONLY)
list(APPEND _compressed veltrano4.1)
# A package made here by its upstream is "native" to Debian: its changelog
# is changelog.gz (in Debian's changelog format).
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in
               ${VELTRANO_DOC_OUT}/changelog @ONLY)
list(APPEND _compressed changelog)
set(_gz)
foreach(f ${_compressed})
    add_custom_command(OUTPUT ${VELTRANO_DOC_OUT}/${f}.gz
        COMMAND gzip -9nkf ${VELTRANO_DOC_OUT}/${f}
        DEPENDS ${VELTRANO_DOC_OUT}/${f}
        VERBATIM)
    list(APPEND _gz ${VELTRANO_DOC_OUT}/${f}.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${_gz})
# Where the program is published: its home page, its bug tracker, and the
# folder that serves the pictures of docs/screens (the AppStream screenshots
# are read from there, e.g. <url>/liftview/crane_road_elevation.png). A
# publisher sets them; an address left empty is not written, so the package
# names no address that does not answer. The help is the installed guide.
set(VELTRANO_HOMEPAGE_URL "" CACHE STRING "The program's home page (AppStream, Debian Homepage)")
set(VELTRANO_BUGTRACKER_URL "" CACHE STRING "Where users report faults (AppStream bugtracker)")
set(VELTRANO_SCREENSHOT_URL "" CACHE STRING
    "The web folder that serves docs/screens (AppStream screenshots)")
string(REGEX REPLACE "/+$" "" VELTRANO_SCREENSHOT_URL "${VELTRANO_SCREENSHOT_URL}")
set(VELTRANO_APPSTREAM_URLS "")
foreach(url VELTRANO_HOMEPAGE_URL VELTRANO_BUGTRACKER_URL VELTRANO_SCREENSHOT_URL)
    if(NOT "${${url}}" STREQUAL "" AND NOT "${${url}}" MATCHES "^https?://[^ <>&\"']+$")
        message(FATAL_ERROR "${url} must be an http(s) address without blanks or <>&\"': ${${url}}")
    endif()
endforeach()
if(VELTRANO_HOMEPAGE_URL)
    string(APPEND VELTRANO_APPSTREAM_URLS
           "  <url type=\"homepage\">${VELTRANO_HOMEPAGE_URL}</url>\n")
endif()
if(VELTRANO_BUGTRACKER_URL)
    string(APPEND VELTRANO_APPSTREAM_URLS
           "  <url type=\"bugtracker\">${VELTRANO_BUGTRACKER_URL}</url>\n")
endif()
set(VELTRANO_APPSTREAM_SCREENSHOTS "")
if(VELTRANO_SCREENSHOT_URL)
    set(VELTRANO_APPSTREAM_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The lift view with the capacity of the lift</caption>
      <image>${VELTRANO_SCREENSHOT_URL}/liftview/crane_road_elevation.png</image>
    </screenshot>
    <screenshot>
      <caption>The job specification</caption>
      <image>${VELTRANO_SCREENSHOT_URL}/jobspec/frmJobSpec.png</image>
    </screenshot>
    <screenshot>
      <caption>The cranes a search found for the job</caption>
      <image>${VELTRANO_SCREENSHOT_URL}/search/job_road_results.png</image>
    </screenshot>
  </screenshots>
")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.veltrano.veltrano4.metainfo.xml
               ${VELTRANO_DOC_OUT}/org.veltrano.veltrano4.metainfo.xml @ONLY)

install(TARGETS veltrano4 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# The update runner is the program's own helper, started by it, not a command
# for the user's PATH.
install(TARGETS newvane RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/veltrano4
        COMPONENT program)
# The compiler's name and version in each program (.comment) is of no use
# installed.
install(CODE "foreach(p \"${CMAKE_INSTALL_BINDIR}/veltrano4\" \"${CMAKE_INSTALL_LIBEXECDIR}/veltrano4/newvane\")
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${p}\")
endforeach()" COMPONENT program)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${VELTRANO_SHARE_DIR}
        COMPONENT data PATTERN .keep EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/manual/ DESTINATION ${VELTRANO_SHARE_DIR}/help
        COMPONENT data)
# The guide's pictures as the build recompressed them (cmake/HelpGuide.cmake).
foreach(p ${VELTRANO_HELP_PICTURES})
    get_filename_component(dir ${p} DIRECTORY)
    install(FILES ${VELTRANO_HELP_PICTURES_OUT}/${p} DESTINATION ${VELTRANO_SHARE_DIR}/screens/${dir}
            COMPONENT data)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/sample-data/ DESTINATION ${VELTRANO_SHARE_DIR}/sample-data
        COMPONENT sampledata)

set(pkg ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${pkg}/org.veltrano.veltrano4.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${VELTRANO_DOC_OUT}/org.veltrano.veltrano4.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${pkg}/veltrano4-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME veltrano4.xml COMPONENT program)
install(FILES ${pkg}/icons/veltrano4.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
install(FILES ${pkg}/icons/mimetypes/application-x-veltrano4-job.svg
              ${pkg}/icons/mimetypes/application-x-veltrano4-project.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes COMPONENT program)
install(FILES ${pkg}/icons/veltrano4-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps COMPONENT program)
# Every size of the hicolor theme, drawn from the logo (tools/icons/render.sh).
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${pkg}/icons/veltrano4-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME veltrano4.png COMPONENT program)
endforeach()
# The licence is named in the copyright file, whose full text Debian keeps in
# /usr/share/common-licenses/GPL-3.
# The README is the developers' (building, testing); the user's guide is in
# share/veltrano4/help.
install(FILES ${pkg}/copyright ${VELTRANO_DOC_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
# Each package carries its own copyright and changelog.
install(FILES ${pkg}/copyright ${VELTRANO_DOC_OUT}/changelog.gz
        DESTINATION share/doc/veltrano4-data COMPONENT data)
install(FILES ${VELTRANO_DOC_OUT}/veltrano4.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

# The .deb's dependencies on shared libraries are computed by dpkg-shlibdeps
# from the programs themselves, with the versions they need; what the
# programs load without linking (Qt's platform plugins) is named here.
set(CPACK_PACKAGE_NAME veltrano4)
set(CPACK_PACKAGE_VENDOR "Veltrano4 developers")
set(CPACK_PACKAGE_CONTACT "${VELTRANO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRANO_PACKAGE_MAINTAINER}")
# Each package's description: its summary on the first line, then the
# extended description (CPack adds no summary of its own while
# CPACK_PACKAGE_DESCRIPTION_SUMMARY is left unset).
set(_about "Veltrano4 plans crane lifts. A planner picks a crane and its configuration
from a crane data library, states the load, its rigging and the job site,
and the program checks the lift against the crane's load charts, searches
the library for cranes that can make it, draws the posed crane with the site
in plan, elevation and 3-D, measures clearances, shows outrigger and crawler
loads, prints a lift-plan page and exchanges DXF drawings.")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "Lift planner for mobile and tower cranes
${_about}
.
The crane data folder is only read, so it may be shared or read-only; the
update runner newvane installs the crane data packages the program
downloads. The sample crane data installed with the program is invented: it
shows how the program works and must never be used to plan a real lift.")
set(CPACK_DEBIAN_DATA_DESCRIPTION "Lift planner for mobile and tower cranes (data files)
${_about}
.
This package holds the files that are the same on every architecture: the
interface languages, sounds, the user's guide with its pictures, and the
invented sample crane data, which shows how the program works and must
never be used to plan a real lift.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Two packages: the component "program" alone, and the group "data" of the
# read-only files and the sample data.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL program data sampledata)
set(CPACK_COMPONENT_DATA_GROUP data)
set(CPACK_COMPONENT_SAMPLEDATA_GROUP data)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME veltrano4)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME veltrano4-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
if(VELTRANO_HOMEPAGE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELTRANO_HOMEPAGE_URL}")
endif()
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins, veltrano4-data (= ${PROJECT_VERSION})")
# Qt chooses the Wayland platform on a Wayland desktop when its plugin is
# installed; without it the program needs an X display (Xwayland).
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland")
# Help shows the guide in the program's own window; only the web links and
# Open in Web Browser go through xdg-open, which the desktop brings.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
