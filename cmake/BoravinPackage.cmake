# The Debian package of a release (make package): boravin_<version>_<arch>.deb, installed under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME boravin)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prepare a literacy primer from texts in a language with few written materials")
set(CPACK_PACKAGE_DESCRIPTION
    "Boravin helps literacy workers and field linguists prepare a primer in a
language that has few written materials. It reads texts (plain or with SFM
markers) and lexicons (LIFT or SFM dictionaries) in that language, finds their
characters, words, digraphs and affixes, and proposes the order in which to
teach the graphemes, one lesson per grapheme, with the example words a learner
can read at each lesson. Lessons can be reordered, sight-word lessons added and
example words filtered, and each lesson's text is marked where learners cannot
read it yet.
.
The package holds the window program (boravin) and the same analysis without a
window for scripts (boravin-cli).")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel <boravin@quorvel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries; the fonts are those the program names in its styles: the
# fallback serif families, the families for joining scripts and the sight-word marker's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-sil-charis, fonts-sil-gentiumplus, fonts-sil-scheherazade, fonts-sil-lateef, fonts-dejavu-core")
# The menu, MIME and icon caches are refreshed by the triggers of the packages that own them, so
# the package needs no maintainer scripts.

# Debian keeps a package's licence as /usr/share/doc/<package>/copyright.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/boravin" RENAME copyright)

include(CPack)
