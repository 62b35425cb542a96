# Warning, source-encoding and sanitizer options in each compiler's own spelling, for the
# program's build and for the assets tool. Call qc_add_compiler_options() before the
# directory's targets: the options apply to every target of the directory and below.
#
#   qc_add_compiler_options([WERROR <bool>] [SANITIZE <bool>])
#
# WERROR makes warnings errors. SANITIZE builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, which only GCC and Clang offer together.
function(qc_add_compiler_options)
    cmake_parse_arguments(Q "" "WERROR;SANITIZE" "" ${ARGN})
    if(MSVC)
        # The sources are UTF-8 and hold Chinese names and texts; without /utf-8 MSVC
        # reads them in the system's code page and every such text comes out garbled.
        add_compile_options(/W4 /utf-8 $<$<COMPILE_LANGUAGE:CXX>:/permissive->)
        if(Q_WERROR)
            add_compile_options(/WX)
        endif()
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        add_compile_options(-Wall -Wextra)
        if(Q_WERROR)
            add_compile_options(-Werror)
        endif()
    else()
        message(STATUS "No warning options known for ${CMAKE_CXX_COMPILER_ID}; "
                       "building with its defaults")
    endif()

    if(NOT Q_SANITIZE)
        return()
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                            -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    else()
        message(FATAL_ERROR
                "QC_SANITIZE needs GCC or Clang (AddressSanitizer with "
                "UndefinedBehaviorSanitizer); ${CMAKE_CXX_COMPILER_ID} has no such pair. "
                "Configure without QC_SANITIZE, or with -DCMAKE_CXX_COMPILER=clang++.")
    endif()
endfunction()
