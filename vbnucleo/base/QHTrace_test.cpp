#include "vbnucleo/base/QHTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"

namespace {

class QHTrace : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                             pasta_.Caminho());
        Relogio::Define(&relogio_);
        trace_ = pasta_.Arquivo("Replicado/QHTrace.log");
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    std::string Conteudo() {
        std::ifstream f(trace_, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    PastaTemporaria pasta_;
    RelogioFalso relogio_{{2026, 12, 14, 9, 5, 7}};
    std::string trace_;
};

}  // namespace

TEST_F(QHTrace, WithoutTheFileNothingIsWritten) {
    EXPECT_EQ(GetNomeArquivoTrace(), trace_);
    GravaTrace("passo %d", 1);
    GravaLinhaTrace("direto");
    EXPECT_TRUE(std::filesystem::is_directory(pasta_.Arquivo("Replicado")));
    EXPECT_FALSE(std::filesystem::exists(trace_));
}

TEST_F(QHTrace, AppendsOneLinePerCall) {
    GetNomeArquivoTrace();
    std::ofstream(trace_).close();
    GravaTrace("valor %d", 5);
    relogio_.Avanca(61000);
    GravaTrace("%s", "segunda");
    EXPECT_EQ(Conteudo(), "14/12/2026 - 09:05:07 - valor 5\r\n14/12/2026 - 09:06:08 - segunda\r\n");
}

TEST_F(QHTrace, LineFeedsAreDroppedCarriageReturnsKept) {
    GetNomeArquivoTrace();
    std::ofstream(trace_, std::ios::binary) << "antigo\r\n";
    GravaTrace("%s", "a\nb");
    GravaTrace("%s", "c\r\nd");
    // Outside text stays an argument: its placeholders are not expanded.
    GravaTrace("%s", "100%s %d");
    EXPECT_EQ(Conteudo(),
              "antigo\r\n"
              "14/12/2026 - 09:05:07 - ab\r\n"
              "14/12/2026 - 09:05:07 - c\rd\r\n"
              "14/12/2026 - 09:05:07 - 100%s %d\r\n");
}
