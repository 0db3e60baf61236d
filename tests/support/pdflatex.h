#pragma once
// Compiling TeX output in tests, where pdflatex is installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace rtx::testing {

inline bool PdflatexInstalled() { return std::system("pdflatex --version > /dev/null 2>&1") == 0; }

// A document that \input's the file holding `tex` must compile without an
// error; the folder is kept for its log when it does not.
inline ::testing::AssertionResult CompilesWithPdflatex(const std::string& tex, const std::string& fileName) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("rtx_tex_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + fileName);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / fileName, std::ios::binary) << tex;
    std::ofstream(folder / "doc.tex")
        << "\\documentclass{article}\n\\begin{document}\n\\input{" << fileName << "}\n\\end{document}\n";
    const std::string command =
        "cd '" + folder.string() +
        "' && pdflatex -interaction=nonstopmode -halt-on-error doc.tex > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(folder / "doc.pdf"))
        return ::testing::AssertionFailure() << "see " << (folder / "doc.log").string();
    std::filesystem::remove_all(folder);
    return ::testing::AssertionSuccess();
}

}  // namespace rtx::testing
