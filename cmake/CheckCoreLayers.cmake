# Fails when a core source (anything under src/ outside ui/ and platform/qt/)
# includes a header of an area that sits later in the layer order below, or a
# window header, or when two areas of one layer include each other both ways.
# docs/architecture.md says what each area owns and why the order is what it
# is. Runs at configure time and as a build step.
#
# An include listed, with its reason, in cmake/core_layer_exceptions.txt
# passes; the list is empty and stays so.
cmake_policy(SET CMP0057 NEW) # if(IN_LIST) when run as a script
if(NOT SOURCE_DIR)
    set(SOURCE_DIR ${CMAKE_SOURCE_DIR})
endif()

include(${SOURCE_DIR}/cmake/CoreLayers.cmake)
set(_layers ${VELTRANO_CORE_LAYERS})

set(_rank 0)
set(_known_areas "")
foreach(_layer ${_layers})
    math(EXPR _rank "${_rank} + 1")
    string(REPLACE " " ";" _areas "${_layer}")
    foreach(_a ${_areas})
        set(_layer_of_${_a} ${_rank})
        list(APPEND _known_areas ${_a})
    endforeach()
endforeach()

# Exceptions: "<file> <included header> <reason>", one a line.
set(_exceptions_file ${SOURCE_DIR}/cmake/core_layer_exceptions.txt)
set(_exceptions "")
set(_bad_exception_lines "")
if(EXISTS ${_exceptions_file})
    file(STRINGS ${_exceptions_file} _exception_lines)
    foreach(_line ${_exception_lines})
        if(_line MATCHES "^[ \t]*(#|$)")
            continue()
        endif()
        if(_line MATCHES "^[ \t]*([^ \t]+)[ \t]+([^ \t]+)[ \t]+([^ \t].*)$")
            list(APPEND _exceptions "${CMAKE_MATCH_1}>${CMAKE_MATCH_2}")
        else()
            list(APPEND _bad_exception_lines "${_line}")
        endif()
    endforeach()
endif()
if(_bad_exception_lines)
    string(REPLACE ";" "\n  " _msg "${_bad_exception_lines}")
    message(FATAL_ERROR "cmake/core_layer_exceptions.txt: each line needs a file, the "
                        "header it includes and the reason:\n  ${_msg}")
endif()

file(GLOB_RECURSE _core_files ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(FILTER _core_files EXCLUDE REGEX "/ui/")
list(FILTER _core_files EXCLUDE REGEX "/platform/qt/")
list(SORT _core_files)

set(_offenders "")
set(_unknown "")
set(_peer_pairs "")
set(_used_exceptions "")
foreach(_f ${_core_files})
    file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_f})
    if(NOT _rel MATCHES "^src/([^/]+)/")
        list(APPEND _unknown "${_rel} (outside any area folder)")
        continue()
    endif()
    set(_area ${CMAKE_MATCH_1})
    if(NOT DEFINED _layer_of_${_area})
        list(APPEND _unknown "${_rel} (area '${_area}')")
        continue()
    endif()
    set(_own ${_layer_of_${_area}})
    file(STRINGS ${_f} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\"")
    foreach(_inc ${_includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" _header "${_inc}")
        string(STRIP "${_inc}" _shown)
        if(_header MATCHES "(^|/)\\.\\./" OR _header MATCHES "^platform/qt/" OR _header MATCHES "/ui/")
            list(APPEND _offenders "${_rel}: ${_shown}   (a core file names headers as area/file.h, never a window header)")
            continue()
        endif()
        if(NOT _header MATCHES "^([^/]+)/")
            continue() # a header beside the file, in its own area
        endif()
        set(_to ${CMAKE_MATCH_1})
        if(NOT DEFINED _layer_of_${_to})
            continue()
        endif()
        if(_layer_of_${_to} EQUAL _own AND NOT _to STREQUAL _area)
            # A peer's header: kept to see whether the peer includes back.
            if(NOT DEFINED _peer_${_area}_${_to})
                set(_peer_${_area}_${_to} "${_rel}: ${_shown}")
                list(APPEND _peer_pairs "${_area}>${_to}")
            endif()
        endif()
        if(_layer_of_${_to} GREATER _own)
            if("${_rel}>${_header}" IN_LIST _exceptions)
                list(APPEND _used_exceptions "${_rel}>${_header}")
            else()
                list(APPEND _offenders "${_rel}: ${_shown}   (${_area} must not reach up to ${_to})")
            endif()
        endif()
    endforeach()
endforeach()

# Peers of one layer may include each other, but never both ways: the
# shared piece goes down a layer or into one of the two.
set(_both_ways "")
foreach(_pair ${_peer_pairs})
    string(REPLACE ">" ";" _ab "${_pair}")
    list(GET _ab 0 _a)
    list(GET _ab 1 _b)
    if(DEFINED _peer_${_b}_${_a} AND _a STRLESS _b)
        list(APPEND _both_ways "${_a} and ${_b}: ${_peer_${_a}_${_b}}, and ${_peer_${_b}_${_a}}")
    endif()
endforeach()

if(_unknown)
    string(REPLACE ";" "\n  " _msg "${_unknown}")
    message(FATAL_ERROR "Core sources in an area that is not in the layer order; add the area "
                        "to cmake/CheckCoreLayers.cmake and docs/architecture.md:\n  ${_msg}")
endif()
if(_offenders)
    string(REPLACE ";" "\n  " _msg "${_offenders}")
    message(FATAL_ERROR "Core sources include headers of a later area (layer order in "
                        "docs/architecture.md):\n  ${_msg}\n"
                        "Pass the value in as an argument or an inputs struct, move a value that every "
                        "area reads down to settings/, or let the higher area install a hook.")
endif()

if(_both_ways)
    string(REPLACE ";" "\n  " _msg "${_both_ways}")
    message(FATAL_ERROR "Core areas of one layer include each other both ways (docs/architecture.md, "
                        "Keeping to the layers):\n  ${_msg}\n"
                        "Move the piece both need down a layer, or into one of the two areas.")
endif()

# An exception that no longer happens is only a reminder to strike it.
set(_stale "")
foreach(_e ${_exceptions})
    if(NOT _e IN_LIST _used_exceptions)
        string(REPLACE ">" " " _shown "${_e}")
        list(APPEND _stale "${_shown}")
    endif()
endforeach()
if(_stale)
    string(REPLACE ";" "\n  " _msg "${_stale}")
    message(WARNING "cmake/core_layer_exceptions.txt lists includes that no longer happen; "
                    "strike them:\n  ${_msg}")
endif()
