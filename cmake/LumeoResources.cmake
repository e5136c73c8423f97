# The program runs from the build tree as a portable program: its folder holds the
# language files (and later the help pages), as the program expects to find them beside itself.
file(GLOB LUMEO_LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.lng)
set(LUMEO_COPIED_RESOURCES)
foreach(source IN LISTS LUMEO_LANGUAGE_FILES)
    get_filename_component(name ${source} NAME)
    set(target ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target}
        DEPENDS ${source} VERBATIM)
    list(APPEND LUMEO_COPIED_RESOURCES ${target})
endforeach()
add_custom_target(lumeo_resources ALL DEPENDS ${LUMEO_COPIED_RESOURCES})
