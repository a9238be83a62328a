#pragma once

namespace platform {

// A system DLL loaded for a few calls and let go after them. shell32 brings
// comctl32, shlwapi and more along (about 2 MiB under Wine), yet the program
// asks it only for the settings folder and the command line while it starts.
class LoadedModule {
  public:
    explicit LoadedModule(const wchar_t* name);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // The export `name` as a pointer of type F; null when missing.
    template <class F>
    F function(const char* name) const {
        return reinterpret_cast<F>(address(name));
    }

  private:
    void* address(const char* name) const;
    void* module_;  // HMODULE
};

}  // namespace platform
