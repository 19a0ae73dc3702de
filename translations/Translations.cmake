# The catalogues that translate the editor's and tessaly-cli's own texts,
# one Qt Linguist file per language, made by lupdate from src/.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(TESSALY_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/tessaly_de.ts)
# Without line numbers, so that a change elsewhere in a file leaves the
# catalogue as it was. Texts that left the code stay, marked vanished, for
# a translator to reuse.
set(TESSALY_LUPDATE_OPTIONS -locations none -silent)

# Compiles the catalogues and builds them into the target's resources under
# :/i18n, where installCatalogue() finds them.
function(tessaly_add_catalogues target)
    qt_add_lrelease(${target} TS_FILES ${TESSALY_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files NO_GLOBAL_TARGET)
    qt_add_resources(${target} ${target}_catalogues PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
endfunction()
