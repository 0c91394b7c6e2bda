// The data reports served for real: a till's facade asks the server on
// loopback for a report; the server runs it for the till's session over the
// company folder, the ERP stand-in's generator writes the file into the
// server's temporary folder, and the till fetches it by the transfer of the
// temporary kind.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

class RelatoriosServidor : public ServidorDemoTeste {
protected:
    void SetUp() override {
        setenv("TMPDIR", temporaria_.Caminho().c_str(), 1);
        ServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        // As the server program has it: a facade opened inside a session's
        // call reaches that session's back end.
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            if (local) return std::make_unique<CQHAcessoLocal>();
            return std::make_unique<CQHAcessoServidor>();
        });
        ASSERT_GE(Entra(caixa_, "SUPERVISOR", "SUP123", kEmpresa), 0);
        CQHDadosUsuarioPermissao permissao;
        ASSERT_EQ(caixa_.LePermissaoUsuario(kSupervisor, &permissao), 0);
        permissao.SetPermissao_EmitirRelatorioLogCOO(1);
        permissao.SetPermissao_EmitirRelatorioTotalVendas(1);
        ASSERT_EQ(caixa_.GravaPermissaoUsuario(kSupervisor, &permissao), 0);
    }
    void TearDown() override {
        ServidorDemoTeste::TearDown();
        unsetenv("TMPDIR");
    }

    // Leaves the report with the ECF's fields only.
    void SoCamposDoECF() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(pasta_.Arquivo("velmo.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(db, "DELETE FROM relatorio_campos WHERE codigo = 'COO' AND campo > 200",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }

    PastaTemporaria temporaria_;
    CFachadaTeste caixa_;
};

TEST_F(RelatoriosServidor, TillFetchesTheReportFileTheGeneratorWrote) {
    SoCamposDoECF();
    CQHDadosFiltroRelLogCOO filtro;
    filtro.SetPonteiroFilial(1);
    ASSERT_EQ(caixa_.EmiteRelatorioLogCOO("COO_1.txt", "Demo Ltda", "COO", &filtro), 0)
        << caixa_.GetUltimoErro()->GetHr() << " " << caixa_.GetUltimoErro()->GetCodigoErro();
    std::vector<uint8_t> conteudo;
    ASSERT_EQ(caixa_.BuscaArquivoServidor(TipoArquivoTemporario, "COO_1.txt", &conteudo, 0), 0);
    const std::string texto(conteudo.begin(), conteudo.end());
    EXPECT_EQ(texto.rfind("RELATORIO\tCOO\tDemo Ltda\r\nCOLUNAS\t101/1/26\t102/1/26\t", 0), 0u)
        << texto;
    EXPECT_NE(texto.find("\tZV2026ECF00000000001\t"), std::string::npos) << texto;
}

TEST_F(RelatoriosServidor, SessionOfAnotherCompanyCannotFetchTheReportByItsName) {
    SoCamposDoECF();
    CQHDadosFiltroRelLogCOO filtro;
    filtro.SetPonteiroFilial(1);
    ASSERT_EQ(caixa_.EmiteRelatorioLogCOO("COO_1.txt", "Demo Ltda", "COO", &filtro), 0);
    // The master object as the server runs it for a session of company
    // OUTRA, which guessed the name.
    const std::string outra = pasta_.Arquivo("outra");
    std::filesystem::create_directories(outra);
    std::ofstream(outra + "/QHMESTRE.DAT", std::ios::binary) << std::string(512, '\0');
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\OUTRA",
                                     "QH", outra));
    CServidorMestre mestre;
    mestre.SetBaseLocal(false);
    _REG_QH_INF_VERSAOPS versao{};
    ASSERT_EQ(mestre.LeVersao(DadosInicializa("OUTRA", kSupervisor, 9).GetDados(), &versao), 0);
    ASSERT_EQ(mestre.Inicializa("OUTRA", kSupervisor, 9), 0);
    std::vector<uint8_t> conteudo;
    EXPECT_LT(
        mestre.QHFileTransfer_Read(CServidorMestre::TransfTemporario, "COO_1.txt", 0, &conteudo),
        0);
    EXPECT_TRUE(conteudo.empty());
    EXPECT_LT(mestre.QHFileTransfer_Delete(CServidorMestre::TransfTemporario, "COO_1.txt", 0), 0);
    // The company's own session still has it.
    EXPECT_EQ(caixa_.BuscaArquivoServidor(TipoArquivoTemporario, "COO_1.txt", &conteudo, 0), 0);
    EXPECT_FALSE(conteudo.empty());
    EXPECT_EQ(caixa_.RemoveArquivoServidor(TipoArquivoTemporario, "COO_1.txt", 0), 0);
    EXPECT_LT(caixa_.BuscaArquivoServidor(TipoArquivoTemporario, "COO_1.txt", &conteudo, 0), 0);
}

TEST_F(RelatoriosServidor, PeriodWithoutSalesAnswersNoDataAndWritesNothing) {
    CQHDadosFiltroRelTotalVendas filtro;
    filtro.SetPonteiroFilial(1);
    EXPECT_EQ(caixa_.EmiteRelatorioTotalVendas("TVE_1.txt", "Demo Ltda", "TVE", &filtro), 99);
    std::vector<uint8_t> conteudo;
    EXPECT_LT(caixa_.BuscaArquivoServidor(TipoArquivoTemporario, "TVE_1.txt", &conteudo, 0), 0);
}

TEST_F(RelatoriosServidor, GeneratorIsNotReachableFromATill) {
    EXPECT_LT(caixa_.ExecutaComandoGerador(6), 0);
    CQHDadosUsuarioPermissao permissao;
    ASSERT_EQ(caixa_.LePermissaoUsuario(kSupervisor, &permissao), 0);
    permissao.SetPermissao_EmitirRelatorioTrocaOperador(0);
    ASSERT_EQ(caixa_.GravaPermissaoUsuario(kSupervisor, &permissao), 0);
    CQHDadosFiltroRelTrocaOperador filtro;
    filtro.SetPonteiroFilial(1);
    // The report of a right the user lacks is refused by the server before
    // the report runs (the report server's own refusal and its message are
    // tested on the object).
    EXPECT_EQ(caixa_.EmiteRelatorioTrocaOperador("TRO_1.txt", "Demo Ltda", "TRO", &filtro),
              canal::kAcessoNegado);
}

// The launcher's coupons-issued report over a period without coupons: for a
// branch of the user the answer is "no data" (99); with no branch (all of
// them) while the user works in branch 1 only, a refusal with its message.
TEST_F(RelatoriosServidor, CouponsIssuedAnswersNoDataOrARefusalWithItsMessage) {
    CQHDadosUsuarioPermissao permissao;
    ASSERT_EQ(caixa_.LePermissaoUsuario(kSupervisor, &permissao), 0);
    permissao.SetPermissao_EmitirRelatorioCuponsEmitidos(1);
    ASSERT_EQ(caixa_.GravaPermissaoUsuario(kSupervisor, &permissao), 0);
    CQHDadosFiltroRelCuponsEmitidos filtro;
    filtro.SetPonteiroFilial(1);
    EXPECT_EQ(caixa_.EmiteRelatorioCuponsEmitidos("CFE_1.tmp", "Demo Ltda", "CFE", &filtro), 99);
    filtro.SetPonteiroFilial(0);
    EXPECT_EQ(caixa_.EmiteRelatorioCuponsEmitidos("CFE_2.tmp", "Demo Ltda", "CFE", &filtro),
              static_cast<int32_t>(0x80070005u));
    EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoErro(), 866u);
}

}  // namespace
