# What a release is known by, for the game and its package: the date of this
# version, the AppStream id and the screenshot's address.  Included by the
# top-level CMakeLists.txt right after project(), whose version is the one
# place of it.

# The date comes from the newest entry of packaging/changelog, which must be
# the project version's: a new version needs its entry there first.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_top LIMIT_COUNT 1 REGEX "^vexmo ")
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_sign LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT changelog_top MATCHES "^vexmo \\(([^)]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog_top}\": "
    "give version ${PROJECT_VERSION} its entry there, newest first")
endif()
if(NOT changelog_sign MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in \"${changelog_sign}\"")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 101")
math(EXPR day "${CMAKE_MATCH_1} + 100")
string(SUBSTRING ${month} 1 2 month)
string(SUBSTRING ${day} 1 2 day)
set(VEXMO_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")

# How desktops and software centres know the game: the AppStream id, which
# names the installed desktop entry too, the homepage (the repository's
# address) and the address where the screenshot (docs/vexmo.png) is
# published.
set(VEXMO_APP_ID org.example.vexmo CACHE INTERNAL "The AppStream id, also the installed desktop entry's name")
set(VEXMO_HOMEPAGE_URL "https://vexmo.example.org/" CACHE STRING
  "Address of the game's repository, the homepage named in the AppStream data")
set(VEXMO_SCREENSHOT_URL "https://vexmo.example.org/screenshots/vexmo.png" CACHE STRING
  "Address of the screenshot (docs/vexmo.png) named in the AppStream data")

