file(GLOB tsfiles CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/stickforge_*.ts)

# Not beside the program, which loads any .qm file that it finds there.
set(qmfolder ${PROJECT_BINARY_DIR}/translations)
set_source_files_properties(${tsfiles} PROPERTIES OUTPUT_LOCATION ${qmfolder})
qt_add_translation(qmfiles ${tsfiles} OPTIONS -silent -nounfinished)
qt_add_resources(stickforgecore translations PREFIX / BASE ${qmfolder} FILES ${qmfiles})

# lupdate passes over a file whose plural rules it does not know, so ast and nan declare those of es and zh_TW.
set(translatable ${sources} ${PROJECT_SOURCE_DIR}/forms/stickforge.ui)
set(lupdateoptions -silent -locations none -no-obsolete -I ${PROJECT_SOURCE_DIR})
add_custom_target(refresh-translations
    COMMAND Qt6::lupdate ${lupdateoptions} ${translatable} -ts ${tsfiles}
    VERBATIM)
