# The program as the desktops of Windows and macOS expect it, and its installation. On
# Linux the program stays a plain executable; its windows take their icon from the
# resources (assets/icon*.png) on every system.
#
#   qc_make_desktop_program(<target>)
#       Windows: a windowed executable (no console beside it) carrying assets/icon.ico.
#       macOS: an application bundle with assets/icon.icns and the project's name,
#       identifier and version in its Info.plist.
#   qc_install_program(<target>)
#       Installs the program into <prefix>/bin (a bundle into <prefix>); on Windows and
#       macOS Qt's deployment then copies the Qt libraries and plugins it needs beside it.

function(qc_make_desktop_program target)
    if(WIN32)
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/assets/icon.rc)
    elseif(APPLE)
        set(icns ${PROJECT_SOURCE_DIR}/assets/icon.icns)
        set_source_files_properties(${icns} TARGET_DIRECTORY ${target}
                                    PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
        target_sources(${target} PRIVATE ${icns})
        set_target_properties(${target} PROPERTIES
            MACOSX_BUNDLE ON
            MACOSX_BUNDLE_BUNDLE_NAME ${PROJECT_NAME}
            MACOSX_BUNDLE_GUI_IDENTIFIER com.quorvel.${PROJECT_NAME}
            MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
            MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
            MACOSX_BUNDLE_ICON_FILE icon.icns)
    endif()
endfunction()

function(qc_install_program target)
    include(GNUInstallDirs)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
    if(NOT (WIN32 OR APPLE))
        return()
    endif()
    # Qt 6.3 and 6.4 name the variable for the script's path FILENAME_VARIABLE; 6.5
    # renamed it OUTPUT_SCRIPT. With a static Qt, or when cross-compiling, Qt has nothing
    # to deploy and says so at install time instead of failing the configure.
    if(Qt6_VERSION VERSION_LESS 6.3)
        message(WARNING "Qt ${Qt6_VERSION} has no deployment script: the install holds the "
                        "program alone, without the Qt libraries it needs")
        return()
    elseif(Qt6_VERSION VERSION_LESS 6.5)
        qt_generate_deploy_app_script(TARGET ${target} FILENAME_VARIABLE deploy_script
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
        qt_generate_deploy_app_script(TARGET ${target} OUTPUT_SCRIPT deploy_script
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${deploy_script})
endfunction()
