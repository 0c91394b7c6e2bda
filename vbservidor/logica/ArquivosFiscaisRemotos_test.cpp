// On loopback: a till in server mode asks for the tax files the ERP writes
// (Convenio 57/95, Ato COTEPE 09/08); each arrives in the installation's
// "Arquivos-Eletronicos/<company>/" equal to the ERP's file, signed when
// asked, and the server keeps no copy for the peer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/canal/QHAcessoSessao.h"
#include "vbnucleo/registros/QHCtrlImpressaoMapaResumo.h"
#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

constexpr uint32_t kDia = 20261210;

std::string LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class ArquivosFiscaisRemotos : public IntegracaoTeste {
protected:
    void SetUp() override {
        IntegracaoTeste::SetUp();
        // A temporary folder of this test's own: what other programs of this
        // user leave in the shared one is no copy of ours.
        const std::string temporaria = pasta_.Arquivo("tmp");
        std::filesystem::create_directories(temporaria);
        ::setenv("TMPDIR", temporaria.c_str(), 1);
        filial_ = Filial();
        // From here on the test thread is the till: no call of the server runs on it.
        fachada_.Finaliza();
        chamada_.reset();
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return nullptr;
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual()) {
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            }
            return std::make_unique<CQHAcessoServidor>();
        });
        chave_ = pasta_.Arquivo("chave.pem");
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave_ + "' 1024 2>/dev/null").c_str()),
                  0);
        ::chmod(chave_.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave_));
        servidor_ = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
        ASSERT_GE(Entra(caixa_, "SUPERVISOR", "SUP123", kEmpresa), 0);
    }
    void TearDown() override {
        caixa_.Finaliza();
        servidor_.reset();
        ::unsetenv("TMPDIR");
        IntegracaoTeste::TearDown();
    }

    std::string PastaLocal() const {
        return ConcatenaCaminho("Arquivos-Eletronicos", GetPastaInstalacao()) + "/" + kEmpresa +
               "/";
    }
    // The file the ERP wrote last, in its own folder.
    std::string UltimoDoErp() const {
        return pasta_.Arquivo("erp") + "/" +
               Sql("SELECT nome FROM arquivos_gerados ORDER BY id DESC LIMIT 1");
    }
    // The content before the EAD line, with the digest the line signs
    // recovered with the public key; empty when it does not verify.
    std::string SemEADVerificado(const std::string& caminho) {
        const std::string conteudo = LeArquivo(caminho);
        const size_t p = conteudo.rfind("EAD");
        if (p == std::string::npos || conteudo.size() != p + 261) return {};
        std::ofstream(pasta_.Arquivo("assinado.bin"), std::ios::binary) << conteudo.substr(0, p);
        std::string bin;
        for (size_t i = 0; i < 256; i += 2)
            bin += static_cast<char>(std::stoi(conteudo.substr(p + 3 + i, 2), nullptr, 16));
        std::ofstream(pasta_.Arquivo("ead.bin"), std::ios::binary) << bin;
        const std::string comando =
            "openssl pkeyutl -verifyrecover -inkey '" + chave_ +
            "' -pkeyopt rsa_padding_mode:none -in '" + pasta_.Arquivo("ead.bin") + "' -out '" +
            pasta_.Arquivo("rec.bin") +
            "' 2>/dev/null && openssl dgst "
            "-md5 -binary '" +
            pasta_.Arquivo("assinado.bin") + "' > '" + pasta_.Arquivo("md5.bin") + "'";
        if (std::system(comando.c_str()) != 0) return {};
        const std::string recuperado = LeArquivo(pasta_.Arquivo("rec.bin"));
        if (recuperado.size() != 128 || recuperado[0] != 16 ||
            recuperado.substr(1, 16) != LeArquivo(pasta_.Arquivo("md5.bin")))
            return {};
        return conteudo.substr(0, p);
    }
    bool TemporarioVazio() const {
        const std::string pasta = GetDiretorioTemporarioEmpresa(kEmpresa);
        return !std::filesystem::exists(pasta) || std::filesystem::is_empty(pasta);
    }

    uint32_t filial_ = 0;
    std::string chave_;
    std::unique_ptr<CServidorCanalTeste> servidor_;
    CFachadaTeste caixa_;
};

TEST_F(ArquivosFiscaisRemotos, Convenio5795ArrivesEqualToTheErpsFileAndSignedWhenAsked) {
    for (const bool assina : {false, true}) {
        SCOPED_TRACE(assina);
        _REG_QH_PARAMETROS_CONVENIO_5795PS p{};
        p.DataInicial = p.DataFinal = kDia;
        p.PonteiroFilial = filial_;
        p.CodigoEstrutura = 3;
        p.CodigoNatureza = 3;
        p.CodigoFinalidade = 1;
        std::string nome;
        ASSERT_GE(caixa_.GerarArquivoConvenio5795(&p, &nome, assina), 0)
            << std::hex << caixa_.GetUltimoErro()->GetHr();
        const std::string erp = UltimoDoErp();
        EXPECT_EQ(nome, PastaLocal() + std::filesystem::path(erp).filename().string());
        const std::string esperado = LeArquivo(erp);
        ASSERT_FALSE(esperado.empty());
        if (assina)
            EXPECT_EQ(SemEADVerificado(nome), esperado);
        else
            EXPECT_EQ(LeArquivo(nome), esperado);
        EXPECT_TRUE(TemporarioVazio());
    }
}

// The ERP stand-in keeps no fiscal books to write an EFD from: its refusal
// reaches the till with its own reason, and no file is named or left.
TEST_F(ArquivosFiscaisRemotos, Cotepe0908IsRefusedByTheErpWithItsReasonAndNoFile) {
    _REG_QH_PARAMETROS_COTEPE_0908PS p{};
    p.DataInicial = p.DataFinal = kDia;
    p.PonteiroFilial = filial_;
    p.Perfil = 'A';
    std::string nome = "antes";
    EXPECT_LT(caixa_.GerarArquivoCotepe0908(&p, &nome, true), 0);
    EXPECT_TRUE(nome.empty());
    const CQHDadosErro& erro = *caixa_.GetUltimoErro();
    EXPECT_EQ(erro.GetCodigoErro(), 91026u);
    EXPECT_EQ(erro.GetTipoErro(), CQHDadosErro::kAvisoPersonalizado);
    EXPECT_NE(erro.GetMensagemErro().find("Vendas do Período"), std::string::npos)
        << erro.GetMensagemErro();
    EXPECT_TRUE(TemporarioVazio());

    // A branch the ERP does not know: the server's failure, no name.
    p.PonteiroFilial = 77;
    EXPECT_LT(caixa_.GerarArquivoCotepe0908(&p, &nome, true), 0);
    EXPECT_TRUE(nome.empty());
    EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoServidor(),
              static_cast<uint32_t>(EServidorAcesso::Integracao));
}

// The map's form: the server hands over a bare name, the till fetches the
// file into its private folder and the server keeps no copy.
TEST_F(ArquivosFiscaisRemotos, MapaResumoArrivesInThePrivateFolder) {
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS c{};
    c.DataMovimentacao = kDia;
    c.NumeroRelatorio = 12;
    c.PonteiroFilial = filial_;
    c.SomenteECFsComMapa = 1;
    std::string caminho;
    ASSERT_GE(caixa_.ImprimeMapaResumo(c, &caminho), 0)
        << std::hex << caixa_.GetUltimoErro()->GetHr();
    const std::string pasta = GetDiretorioTemporario();
    EXPECT_EQ(caminho.rfind(pasta, 0), 0u) << caminho;
    EXPECT_EQ(caminho.find('/', pasta.size()), std::string::npos) << caminho;
    const std::string esperado = LeArquivo(UltimoDoErp());
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(LeArquivo(caminho), esperado);
    EXPECT_TRUE(TemporarioVazio());
    std::filesystem::remove(caminho);
}

}  // namespace
