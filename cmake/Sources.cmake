# Sources are found by folder so that a new area needs no edit here:
#   src/<area>/*.cpp            core (standard C++ only)
#   src/<area>/ui/*.cpp         Qt windows of that area
#   src/platform/qt/*.cpp       Qt implementations of the platform services
# Files named *_main.cpp are program entry points and belong to no library.
function(veltrano_core_sources out)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
    list(FILTER all EXCLUDE REGEX "/ui/")
    list(FILTER all EXCLUDE REGEX "/platform/qt/")
    list(FILTER all EXCLUDE REGEX "_main\\.cpp$")
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# The core sources of the given areas (src/<area>/, sub-folders included).
function(veltrano_core_area_sources out)
    set(found "")
    foreach(area ${ARGN})
        file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${area}/*.cpp)
        list(FILTER all EXCLUDE REGEX "/ui/")
        list(FILTER all EXCLUDE REGEX "/platform/qt/")
        list(FILTER all EXCLUDE REGEX "_main\\.cpp$")
        list(APPEND found ${all})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(veltrano_ui_sources out)
    file(GLOB_RECURSE all CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/*/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/*/ui/*.h
        ${CMAKE_SOURCE_DIR}/src/*/*/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/*/*/ui/*.h
        ${CMAKE_SOURCE_DIR}/src/platform/qt/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/qt/*.h)
    list(REMOVE_DUPLICATES all)
    list(FILTER all EXCLUDE REGEX "_main\\.cpp$")
    set(${out} ${all} PARENT_SCOPE)
endfunction()
