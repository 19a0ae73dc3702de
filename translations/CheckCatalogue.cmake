# Fails when a text of the program has no translation in a catalogue: lupdate
# reads src/ into a copy of each, as update_translations would, and every
# entry of the copy must be finished.
# Run with -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DCATALOGUES="a.ts;b.ts".
set(failed "")
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name ${catalogue} NAME)
    file(COPY ${catalogue} DESTINATION ${WORK_DIR})
    execute_process(COMMAND ${LUPDATE} -silent -locations none ${SOURCE_DIR}/src -ts ${WORK_DIR}/${name}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ ${WORK_DIR}/${name} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${text}")
    foreach(entry IN LISTS unfinished)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
        string(APPEND failed "${name}: untranslated: ${source}\n")
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}Translate them in Qt Linguist after `cmake --build build --target update_translations`.")
endif()
