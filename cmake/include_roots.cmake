# vexmo_include_folder(<target> <PUBLIC|PRIVATE|INTERFACE> <name> <folder>)
#
# Lets <target> (and, unless PRIVATE, its users) include the headers of
# <folder> as "<name>/...", and nothing more.  Each target gets include roots
# of its own under the build tree, holding links to just the folders it may
# see; the source root is never an include directory, so a header of a
# higher layer (or another library's private one) is simply not found.
function(vexmo_include_folder target scope name folder)
  string(TOLOWER ${scope} kind)
  get_filename_component(folder ${folder} ABSOLUTE)
  set(root ${PROJECT_BINARY_DIR}/include/${target}/${kind})
  set(link ${root}/${name})
  get_property(taken GLOBAL PROPERTY VEXMO_INCLUDE_LINK_${target}_${kind}_${name})
  if(taken)
    message(FATAL_ERROR "${target}: \"${name}/\" is ${taken} already, cannot also be ${folder}")
  endif()
  set_property(GLOBAL PROPERTY VEXMO_INCLUDE_LINK_${target}_${kind}_${name} ${folder})
  file(MAKE_DIRECTORY ${root})
  file(REMOVE ${link})
  file(CREATE_LINK ${folder} ${link} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
