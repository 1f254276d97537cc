/* Force-included into raylib's web build: raylib's web platform calls two
   GLFW functions that the emscripten GLFW layer of Debian's emscripten lacks.
   The browser has no window attributes or content-scale events to set, so
   both become no-ops. */
#define glfwSetWindowAttrib(window, attrib, value) ((void)(window), (void)(attrib), (void)(value))
#define glfwSetWindowContentScaleCallback(window, callback) ((void)(window), (void)(callback))
