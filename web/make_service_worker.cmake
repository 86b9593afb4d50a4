# Writes the page's service worker from its template, with the list of the
# page's files and their fingerprint as its version:
#   cmake -DSITE=DIR -DTEMPLATE=FILE -DOUTPUT=FILE -DFILES="a;b;..." -P make_service_worker.cmake
# FILES are names relative to SITE. The version changes with the content of
# any of them, so that every build that differs is a new worker.
foreach(variable SITE TEMPLATE OUTPUT FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_service_worker.cmake: ${variable} is not given")
  endif()
endforeach()

set(fingerprints "")
set(listed "[\n  \"./\"")
foreach(file ${FILES})
  if(NOT EXISTS ${SITE}/${file})
    message(FATAL_ERROR "make_service_worker.cmake: ${SITE}/${file} is missing")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND fingerprints "${file} ${hash}\n")
  string(APPEND listed ",\n  \"${file}\"")
endforeach()
string(APPEND listed "\n]")
string(SHA256 version "${fingerprints}")
string(SUBSTRING ${version} 0 16 FRACTAL_SITE_VERSION)
set(FRACTAL_SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
