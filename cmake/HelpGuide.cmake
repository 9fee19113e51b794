# The user's guide (docs/manual) and the pictures of docs/screens its pages
# show, copied beside the program in the build (bin/help, bin/screens) as
# they are installed (share/veltrano4/help, share/veltrano4/screens).
file(GLOB VELTRANO_HELP_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*/*.html)
set(VELTRANO_HELP_PICTURES)
foreach(page ${VELTRANO_HELP_PAGES})
    file(STRINGS ${page} lines REGEX "\\.\\./\\.\\./screens/")
    foreach(line ${lines})
        string(REGEX MATCHALL "\\.\\./\\.\\./screens/[^\"]+\\.png" pictures "${line}")
        foreach(p ${pictures})
            string(REPLACE "../../screens/" "" p ${p})
            list(APPEND VELTRANO_HELP_PICTURES ${p})
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES VELTRANO_HELP_PICTURES)
# A page that shows another picture changes what is copied and installed.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELTRANO_HELP_PAGES})

# The pictures are recompressed without loss for the package (optipng, as
# Debian packages do; the pixels stay the same), each once, into
# help-pictures/ of the build; where optipng is missing they are copied as
# they are.
set(VELTRANO_HELP_PICTURES_OUT ${CMAKE_BINARY_DIR}/help-pictures)
find_program(VELTRANO_OPTIPNG optipng)
if(NOT VELTRANO_OPTIPNG)
    message(STATUS "optipng not found: the guide's pictures are installed as they are")
endif()
set(_optimised_pictures)
foreach(p ${VELTRANO_HELP_PICTURES})
    set(_in ${CMAKE_SOURCE_DIR}/docs/screens/${p})
    set(_out ${VELTRANO_HELP_PICTURES_OUT}/${p})
    get_filename_component(_dir ${_out} DIRECTORY)
    if(VELTRANO_OPTIPNG)
        add_custom_command(OUTPUT ${_out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
            COMMAND ${VELTRANO_OPTIPNG} -quiet -o2 -clobber -out ${_out} ${_in}
            DEPENDS ${_in}
            VERBATIM)
    else()
        add_custom_command(OUTPUT ${_out}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
            COMMAND ${CMAKE_COMMAND} -E copy ${_in} ${_out}
            DEPENDS ${_in}
            VERBATIM)
    endif()
    list(APPEND _optimised_pictures ${_out})
endforeach()
add_custom_target(help_pictures ALL DEPENDS ${_optimised_pictures})

set(help_copy_commands
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/docs/manual
            ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/help)
foreach(p ${VELTRANO_HELP_PICTURES})
    get_filename_component(dir ${p} DIRECTORY)
    list(APPEND help_copy_commands
         COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/screens/${dir}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/docs/screens/${p}
                 ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/screens/${dir})
endforeach()
add_custom_target(help_guide ALL ${help_copy_commands} VERBATIM)
