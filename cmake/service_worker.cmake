# Writes the page's service worker into the page's folder after each link:
# the list of the files it keeps and a cache name taken from their contents,
# so every build that changes a file gets a cache of its own.
# Run with -DWEB_DIST=<folder> -DTEMPLATE=<service-worker.js.in>.
set(CACHED_NAMES ./ index.html index.js index.wasm index.data manifest.webmanifest
    icons/vornash_192.png icons/vornash_512.png)
set(contents "")
set(CACHED_FILES "")
foreach(name IN LISTS CACHED_NAMES)
  if(NOT name STREQUAL "./")
    file(SHA256 "${WEB_DIST}/${name}" digest)
    string(APPEND contents "${digest}")
  endif()
  if(CACHED_FILES)
    string(APPEND CACHED_FILES ", ")
  endif()
  string(APPEND CACHED_FILES "'${name}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 CACHE_VERSION)
configure_file("${TEMPLATE}" "${WEB_DIST}/service-worker.js" @ONLY)
