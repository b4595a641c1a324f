// LeakSanitizer's reports from inside fontconfig and Pango are theirs (process-wide caches, and font matches that
// Pango's worker thread completes after their last user is gone), as .ci/lsan.supp records. Naming them here as
// well keeps these tests right whether or not the environment carries that file. Only sanitizer builds read it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\n";
}
