#include "platform/module.h"

#include "file_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace velkari::test;

TEST(Module, LoadsALibraryAndFindsItsSymbols)
{
    HMODULE module = LoadLibraryA(VELKARI_TINY_MODULE_PATH);
    ASSERT_NE(module, nullptr) << GetLoaderErrorText().GetString();
    EXPECT_TRUE(GetLoaderErrorText().IsEmpty());

    using AnswerFn = int (*)();
    auto answer = reinterpret_cast<AnswerFn>(GetProcAddress(module, "velkariTinyAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);

    char path[4096];
    const DWORD n = GetModuleFileName(module, path, sizeof path);
    EXPECT_TRUE(std::filesystem::equivalent(std::string(path, n), VELKARI_TINY_MODULE_PATH));

    EXPECT_EQ(GetProcAddress(module, "createObject"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_NE(GetLoaderErrorText().Find("createObject"), -1) << GetLoaderErrorText().GetString();

    EXPECT_TRUE(FreeLibrary(module));
}

TEST(Module, FailuresKeepTheLoaderText)
{
    writeBytes("notalibrary.so", "this is text, not a shared object");
    const std::string notLibrary = (workFolder() / "notalibrary.so").string();
    const std::string missing = (workFolder() / "missing.so").string();
    for (const std::string& path : {missing, notLibrary}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadLibrary(path.c_str()), nullptr) << path;
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
        const CString text = GetLoaderErrorText();
        EXPECT_NE(text.Find(path.c_str()), -1) << text.GetString();
    }
    EXPECT_EQ(LoadLibrary(""), nullptr);
    EXPECT_FALSE(GetLoaderErrorText().IsEmpty());
    EXPECT_EQ(GetProcAddress(nullptr, "x"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}
