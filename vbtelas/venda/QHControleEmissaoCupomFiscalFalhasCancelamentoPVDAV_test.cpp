// Crash injection over the cancellation of an open coupon that billed a
// pre-sale or a DAV, with the real PV/DAV server object on the company's
// data folder (its record writes are steps too). After engine B's recovery
// the till's stored coupons go to the central base as the upload sends
// them; then the document must be free again, tied to no cancelled coupon,
// and billing it once more must work.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test/support/InjecaoFalhas.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"
#include "vbtelas/venda/PVDAVServidorTeste.h"

namespace {

enum class Fluxo { PreVenda, DAV };

const char* Nome(Fluxo f) { return f == Fluxo::PreVenda ? "PreVenda" : "DAV"; }

class CQHControleEmissaoCupomFiscalFalhasCancelamentoPVDAV : public FalhasEmissaoTeste<Fluxo> {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(InstalaPVDAVServidorTeste(instala, "EMP01", pasta.Caminho()));
        relogio.DefineAgora(DataHora{2026, 12, 1, 9, 0, 0});
        {
            CServidorPVDAV pv;
            pv.SetBaseLocal(false);
            ASSERT_EQ(pv.Inicializa("EMP01", kUsuario, 1), 0);
            for (Fluxo f : {Fluxo::PreVenda, Fluxo::DAV}) {
                const CQHDadosPVDAV d = DocumentoPendenteTeste(
                    f == Fluxo::PreVenda ? CQHDadosPVDAV::kTipoPV : CQHDadosPVDAV::kTipoDAV,
                    kFilial, kCondicao, {{kProduto, 100, 199}, {kProduto, 200, 199}});
                chaves[static_cast<int>(f)] = GravaPVDAVServidor(pv, d);
                ASSERT_NE(chaves[static_cast<int>(f)], 0u);
            }
        }
        relogio.DefineAgora(DataHora{2026, 12, 14, 9, 0, 0});
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        // The server's status change is a window of its own.
        InjecaoFalhas::ContaGravacoes(true);
        GuardaInicio();
        servidor.SetBaseLocal(false);
    }
    void TearDown() override {
        InjecaoFalhas::ContaGravacoes(false);
        FalhasEmissaoTeste<Fluxo>::TearDown();
    }
    uint64_t Chave(Fluxo f) const { return chaves[static_cast<int>(f)]; }

    // The coupon of the document open on the printer, as the cashier
    // leaves it before cancelling.
    bool Preparo(Fluxo f) override {
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) return false;
        if (servidor.Inicializa("EMP01", kUsuario, 1) != 0) return false;
        return motor->EmitirPVDAVDialogo(servidor.GetConexoes(), Chave(f)) &&
               Cupom().GetChaveCompostaPVDAV() == Chave(f) && AbertoNaImpressora();
    }
    bool Executa(Fluxo) override { return motor->CancelarCupomFiscal(); }

    void Verifica(Fluxo f, std::vector<std::string>& problemas) override {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        SobeMotorB(problemas);
        const uint64_t chave = Chave(f);
        // What the till stored goes to the central base.
        CServidorCupomFiscal central;
        central.SetBaseLocal(false);
        if (central.Inicializa("EMP01", kUsuario, 1) != 0) {
            falha("the central base cannot be opened");
            return;
        }
        std::vector<uint32_t> cancelados;
        for (const CQHDadosCupom& c : Gravados()) {
            if (c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
                cancelados.push_back(c.GetNumeroCOO());
            } else if (c.GetChaveCompostaPVDAV() == chave) {
                falha("a live coupon billed the document");
            }
            _REG_QH_CUPOMPS ps{};
            c.CopiarPara(&ps);
            _REG_QH_POSICAO_CUPOMPS posicao{};
            const long status = central.GravaLista(1, &ps, &posicao);
            CQHDadosCupom::LiberaCopia(ps);
            if (status < 0) falha("the central base refused coupon " + std::to_string(c.GetNumeroCOO()));
        }
        if (cancelados.size() > 1) falha("the cancelled coupon is stored more than once");
        CQHDadosPVDAV documento;
        if (!LePVDAVServidor("EMP01", chave, &documento)) {
            falha("the document cannot be read from the server");
            return;
        }
        for (uint32_t coo : cancelados) {
            if (documento.GetNumeroCOOCF() == coo) {
                falha("the document is tied to cancelled coupon " + std::to_string(coo));
            }
        }
        // A coupon still in progress (the printer off in engine A and still
        // open) may hold the document; it is the next cancellation's.
        if (ExisteArquivo()) {
            if (LeArquivo().GetChaveCompostaPVDAV() != chave) {
                falha("a recovery file is left without the document");
            }
            return;
        }
        if (documento.GetSituacao() != CQHDadosPVDAV::kSituacaoPendente) {
            falha("the document is left in situation " +
                  std::to_string(documento.GetSituacao()));
        }
        // The sale screen ready for the next coupon, the cashier bills the
        // same document again.
        if (!motor->CarregarDadosInicializacao()) {
            falha("the till is not ready for the next coupon: warning " + std::to_string(Aviso()));
            return;
        }
        CQHBaseParaRotinas outro;
        outro.SetBaseLocal(false);
        if (outro.Inicializa("EMP01", kUsuario, 1) != 0 ||
            !motor->EmitirPVDAVDialogo(outro.GetConexoes(), chave)) {
            falha("billing the document again is refused: warning " +
                  std::to_string(outro.GetConexoes()->GetUltimoErro()->GetCodigoErro()) + "/" +
                  std::to_string(Aviso()));
        } else if (Cupom().GetChaveCompostaPVDAV() != chave) {
            falha("the new coupon does not hold the document");
        }
    }

    CQHBaseParaRotinas servidor;
    uint64_t chaves[2] = {};
};

TEST_P(CQHControleEmissaoCupomFiscalFalhasCancelamentoPVDAV, CadaPassoComCadaFalha) {
    CadaPassoComCadaFalha(GetParam(), Nome(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Documentos, CQHControleEmissaoCupomFiscalFalhasCancelamentoPVDAV,
                         ::testing::Values(Fluxo::PreVenda, Fluxo::DAV),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
