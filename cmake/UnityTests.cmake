# veltrano_unity_test_groups(target batch_size)
# Compiles the target's test files a few at a time as one unit each (CMake's
# unity build, group mode): the test files repeat the same headers' inline
# code and templates, which each unit then compiles once. Test files keep
# their helpers at file scope under short names (kCrane, Box, PoseRow), which
# would clash inside one unit, so a file joins a group only when none of the
# names it declares at file scope appears as a word anywhere in the group's
# files (comments too), and none of theirs in it; files with different
# file-scope using-directives go to different groups, and a file that
# declares a name some header declares at file scope stays alone. Each test
# file still compiles alone in the other builds, so a file must include what
# it uses.

# The names a file declares at file scope, and its file-scope
# using-directives joined by "|". A name is taken from each line that starts
# at the left margin (the repository's format indents nothing inside a
# namespace): the defined macro, the struct, class, enum or alias, else the
# last word before the first bracket or "=", and each later one of a list.
function(veltrano_file_scope_names file names_out usings_out)
    file(STRINGS ${file} lines REGEX "^[A-Za-z_#]")
    set(names "")
    set(usings "")
    foreach(line ${lines})
        if(line MATCHES "^using namespace ")
            string(APPEND usings "${line}|")
            continue()
        endif()
        # A using-declaration names what a header declares: it clashes
        # with nothing of the same entity, and a file that declares that
        # name itself finds the word in this file's text.
        if(line MATCHES "^using [A-Za-z_0-9:]+::[A-Za-z_0-9]+[^A-Za-z_0-9=]*$")
            continue()
        endif()
        if(line MATCHES "^#define +([A-Za-z_][A-Za-z_0-9]*)")
            list(APPEND names ${CMAKE_MATCH_1})
            continue()
        endif()
        if(line MATCHES "^(#|namespace|template|extern|static_assert|TEST|TYPED_TEST|INSTANTIATE_|GTEST_|REGISTER_|QTEST_|Q_DECLARE)"
           OR line MATCHES "^[a-z ]+:$")
            continue()
        endif()
        # The names after the first of a list: "int kWidth = 1, kHeight = 2".
        string(REGEX MATCHALL ", *[A-Za-z_][A-Za-z_0-9]* *=" more "${line}")
        foreach(m ${more})
            string(REGEX REPLACE "^, *([A-Za-z_0-9]+).*" "\\1" m "${m}")
            list(APPEND names ${m})
        endforeach()
        if(line MATCHES "^(struct|class|union|enum class|enum struct|enum) +([A-Za-z_][A-Za-z_0-9]*)")
            list(APPEND names ${CMAKE_MATCH_2})
        elseif(line MATCHES "^using +([A-Za-z_][A-Za-z_0-9]*) *=")
            list(APPEND names ${CMAKE_MATCH_1})
        elseif(line MATCHES "^[A-Z][A-Z_0-9]*\\( *([A-Za-z_][A-Za-z_0-9]*)")
            # A macro that declares, such as MATCHER_P(Name, ...).
            list(APPEND names ${CMAKE_MATCH_1})
        else()
            string(REGEX MATCH "^[^(={[]*" head "${line}")
            if(head MATCHES "([A-Za-z_][A-Za-z_0-9]*)[^A-Za-z_0-9]*$")
                list(APPEND names ${CMAKE_MATCH_1})
            endif()
        endif()
    endforeach()
    set(${names_out} ${names} PARENT_SCOPE)
    set(${usings_out} "${usings}" PARENT_SCOPE)
endfunction()

function(veltrano_unity_test_groups target batch_size)
    get_property(header_names GLOBAL PROPERTY VELTRANO_HEADER_NAMES)
    if(NOT header_names)
        file(GLOB_RECURSE headers ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/tests/*.h)
        set(header_names "|")
        foreach(h ${headers})
            veltrano_file_scope_names(${h} names usings)
            foreach(n ${names})
                string(APPEND header_names "${n}|")
            endforeach()
        endforeach()
        set_property(GLOBAL PROPERTY VELTRANO_HEADER_NAMES "${header_names}")
    endif()
    get_target_property(sources ${target} SOURCES)
    # Files of one folder share most names, so the folders are dealt out in
    # turn: the first file of each, then the second of each, and so on.
    set(dirs "")
    foreach(src ${sources})
        if(src MATCHES "/test_[^/]*\\.cpp$")
            get_filename_component(dir ${src} DIRECTORY)
            string(MAKE_C_IDENTIFIER "${dir}" key)
            if(NOT DEFINED _files_${key})
                list(APPEND dirs ${key})
                set(_files_${key} "")
            endif()
            list(APPEND _files_${key} ${src})
        endif()
    endforeach()
    set(dealt "")
    set(left TRUE)
    while(left)
        set(left FALSE)
        foreach(key ${dirs})
            if(_files_${key})
                list(POP_FRONT _files_${key} src)
                list(APPEND dealt ${src})
                set(left TRUE)
            endif()
        endforeach()
    endwhile()
    set(open "")
    set(next 0)
    foreach(src ${dealt})
        file(READ ${src} content)
        veltrano_file_scope_names(${src} names usings)
        list(REMOVE_DUPLICATES names)
        # A header another file of the group includes first could declare
        # the same name in the namespace the file's own declaration sits in
        # or reads through a using-directive (veltrano::Crane against a
        # helper Crane()), so a file that declares a name some header
        # declares at file scope is compiled alone.
        set(alone FALSE)
        foreach(n ${names})
            string(FIND "${header_names}" "|${n}|" at)
            if(at GREATER_EQUAL 0)
                set(alone TRUE)
                break()
            endif()
        endforeach()
        if(alone)
            continue()
        endif()
        # The first open group with room, the same using-directives and no
        # shared name takes the file; else it opens one.
        set(chosen "")
        foreach(g ${open})
            if(NOT _usings_${g} STREQUAL usings)
                continue()
            endif()
            set(clash FALSE)
            foreach(n ${names})
                string(FIND "${_content_${g}}" "${n}" at)
                if(at GREATER_EQUAL 0 AND _content_${g} MATCHES "[^A-Za-z0-9_]${n}[^A-Za-z0-9_]")
                    set(clash TRUE)
                    break()
                endif()
            endforeach()
            if(NOT clash)
                foreach(n ${_names_${g}})
                    string(FIND "${content}" "${n}" at)
                    if(at GREATER_EQUAL 0 AND content MATCHES "[^A-Za-z0-9_]${n}[^A-Za-z0-9_]")
                        set(clash TRUE)
                        break()
                    endif()
                endforeach()
            endif()
            if(NOT clash)
                set(chosen ${g})
                break()
            endif()
        endforeach()
        if(chosen STREQUAL "")
            set(chosen ${next})
            math(EXPR next "${next} + 1")
            set(_count_${chosen} 0)
            set(_content_${chosen} "")
            set(_names_${chosen} "")
            set(_usings_${chosen} "${usings}")
            list(APPEND open ${chosen})
            # A few groups of each set of using-directives fill at once: the
            # name search reads each open group's text.
            set(same "")
            foreach(g ${open})
                if(_usings_${g} STREQUAL usings)
                    list(APPEND same ${g})
                endif()
            endforeach()
            list(LENGTH same n_same)
            if(n_same GREATER 8)
                list(GET same 0 oldest)
                list(REMOVE_ITEM open ${oldest})
            endif()
        endif()
        string(APPEND _content_${chosen} "${content}")
        list(APPEND _names_${chosen} ${names})
        math(EXPR _count_${chosen} "${_count_${chosen}} + 1")
        if(_count_${chosen} GREATER_EQUAL batch_size)
            list(REMOVE_ITEM open ${chosen})
        endif()
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES
            UNITY_GROUP ${target}_${chosen})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # A fixture in the file's unnamed namespace is then a base of a test
    # class outside it in another file's eyes; harmless, as each test file
    # is its own unit in the other builds.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
