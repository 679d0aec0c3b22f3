# Copies the asset sources that the game reads as they are (texts) into the resource folder,
# touching only files whose contents changed.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.tsv)
foreach(f ${files})
  get_filename_component(d ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${d})
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()
