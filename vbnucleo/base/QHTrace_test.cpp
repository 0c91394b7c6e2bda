#include "vbnucleo/base/QHTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

// A file system that counts what the trace asks of it; the trace file
// exists while existe holds.
class SistemaContado : public SistemaArquivosTrace {
public:
    std::string Caminho() override {
        ++caminhos;
        return "/instalacao/Replicado/QHTrace.log";
    }
    bool Existe(const std::string&) override {
        ++olhadas;
        return existe;
    }
    bool Acrescenta(const std::string&, const std::string& linha) override {
        ++escritas;
        if (existe) linhas.push_back(linha);
        return existe;
    }
    int Chamadas() const { return caminhos + olhadas + escritas; }

    bool existe = false;
    int caminhos = 0;
    int olhadas = 0;
    int escritas = 0;
    std::vector<std::string> linhas;
};

class QHTraceContado : public ::testing::Test {
protected:
    void SetUp() override {
        Relogio::Define(&relogio_);
        SistemaArquivosTrace::Define(&sistema_);
    }
    void TearDown() override { SistemaArquivosTrace::Define(nullptr); }

    RelogioFalso relogio_{{2026, 12, 14, 9, 5, 7}};
    SistemaContado sistema_;
};

}  // namespace

// A switched-off trace was a tenth of the till's CPU while it sold: every
// call resolved the folder through the settings and tried to open the file.
TEST_F(QHTraceContado, SwitchedOffTraceMakesNoFileSystemCallPerCall) {
    for (int i = 0; i < 1000; ++i) {
        GravaTrace("passo %d", i);
        GravaLinhaTrace("direto");
        relogio_.Avanca(i % 2);  // 0.5 s in all
    }
    // One look in that half second: the folder resolved, the file missing.
    EXPECT_EQ(sistema_.caminhos, 1);
    EXPECT_EQ(sistema_.olhadas, 1);
    EXPECT_EQ(sistema_.escritas, 0);
    // Later it is looked at again, at most once a second; the folder stays.
    for (int i = 0; i < 5000; ++i) {
        GravaTrace("passo %d", i);
        relogio_.Avanca(1);
    }
    EXPECT_EQ(sistema_.caminhos, 1);
    EXPECT_LE(sistema_.olhadas, 1 + 6);
    EXPECT_GE(sistema_.olhadas, 1 + 4);
    EXPECT_EQ(sistema_.escritas, 0);
}

TEST_F(QHTraceContado, SwitchedOnWhileRunningWritesWithinASecond) {
    GravaTrace("antes");
    sistema_.existe = true;  // someone creates the file
    relogio_.Avanca(999);
    GravaTrace("ainda nao visto");
    EXPECT_TRUE(sistema_.linhas.empty());
    relogio_.Avanca(1);
    GravaTrace("valor %d", 5);
    GravaTrace("outro");
    ASSERT_EQ(sistema_.linhas.size(), 2u);
    EXPECT_EQ(sistema_.linhas[0], "14/12/2026 - 09:05:08 - valor 5\r\n");
    // Switched on, a line is one append: the file is not looked at again.
    const int olhadas = sistema_.olhadas;
    GravaTrace("mais");
    EXPECT_EQ(sistema_.olhadas, olhadas);
    EXPECT_EQ(sistema_.linhas.size(), 3u);
}

TEST_F(QHTraceContado, SwitchedOffAgainTheNextCallsCostNothing) {
    sistema_.existe = true;
    GravaTrace("ligado");
    sistema_.existe = false;  // the file is removed
    GravaTrace("perdida");
    const int chamadas = sistema_.Chamadas();
    for (int i = 0; i < 100; ++i) GravaTrace("desligado %d", i);
    EXPECT_EQ(sistema_.Chamadas(), chamadas);
    EXPECT_EQ(sistema_.linhas.size(), 1u);
}

TEST_F(QHTrace, SwitchedOnLaterShowsWithinASecondOnDisk) {
    EXPECT_EQ(GetNomeArquivoTrace(), trace_);
    GravaTrace("antes");
    std::ofstream(trace_).close();
    relogio_.Avanca(500);
    GravaTrace("cedo");
    EXPECT_EQ(Conteudo(), "");
    relogio_.Avanca(500);
    GravaTrace("depois");
    EXPECT_EQ(Conteudo(), "14/12/2026 - 09:05:08 - depois\r\n");
    // Removed again: nothing is written and the file stays missing.
    std::filesystem::remove(trace_);
    GravaTrace("desligado");
    relogio_.Avanca(1000);
    GravaTrace("desligado");
    EXPECT_FALSE(std::filesystem::exists(trace_));
}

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
