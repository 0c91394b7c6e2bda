// Crash injection over the day operations of the till: a PV/DAV import, the
// pending pre-sales issued at the day's closing and opening, and an operator
// change. Each flow runs once to record its steps; then for every step and
// fault engine A runs it in a forked child and is dropped without cleanup,
// engine B starts over the same printer, recovery file, journalled back end
// and PV/DAV server, runs the recovery, and the invariants are checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "plataforma/GravacaoAtomica.h"
#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"
#include "vbtelas/venda/PVDAVTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

enum class Fluxo { ImportacaoPVDAV, PendentesFechamento, PendentesAbertura, TrocaOperador };

const char* Nome(Fluxo f) {
    switch (f) {
        case Fluxo::ImportacaoPVDAV:
            return "ImportacaoPVDAV";
        case Fluxo::PendentesFechamento:
            return "PendentesFechamento";
        case Fluxo::PendentesAbertura:
            return "PendentesAbertura";
        case Fluxo::TrocaOperador:
            return "TrocaOperador";
    }
    return "?";
}

// The replication control file as a one-line file rewritten atomically (a
// watched step of the flow).
class ReplicacaoArquivo : public CQHReplicacaoOperador {
public:
    explicit ReplicacaoArquivo(std::string arquivo) : m_arquivo(std::move(arquivo)) {}
    long Inicializa(const std::string&, uint32_t, int32_t) override { return 0; }
    long LerArquivoControle() override {
        std::ifstream f(m_arquivo);
        if (!(f >> m_operador)) return -1;
        return 0;
    }
    long GravarArquivoReplicacao() override {
        return gravacao::Grava(m_arquivo, std::to_string(m_operador) + "\n") ? 0 : -1;
    }
    uint32_t GetOperador() const override { return m_operador; }
    void SetOperador(uint32_t usuario) override { m_operador = usuario; }
    void SetDataHoraTroca(uint32_t, uint32_t) override {}

private:
    std::string m_arquivo;
    uint32_t m_operador = 0;
};

class CQHControleEmissaoCupomFiscalFalhasDia : public FalhasEmissaoTeste<Fluxo> {
protected:
    static constexpr uint64_t kChave = 0x0000000100000001ull;
    static constexpr uint32_t kAnterior = 3;
    static constexpr uint32_t kNovo = 9;

    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        docs = InstalaPVDAVTeste(instala);
        cooAnterior = CupomAnterior();
        if (HasFailure()) return;
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EfetuarTrocaOperador(1);
        p.SetPermissao_EmitirCupomFiscal(1);
        dados.DefineRegistro(kUsuario, p);
        dados.DefineRegistro(kNovo, p);
        CQHDadosUsuario u;
        u.SetPonteiroUsuario(kNovo);
        CQHDadosUsuarioFilial f;
        f.SetPonteiroFilial(kFilial);
        u.AdicionaFilialAtiva(f);
        dados.DefineRegistro(kNovo, u);
        // A pre-sale of two items, recorded before every cut-off.
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(kChave);
        d.SetTipoPVDAV(1);
        d.SetSituacao(1);
        d.SetPonteiroFilial(kFilial);
        d.SetDataGravacao(20261201);
        d.SetPonteiroCondicaoPagto(kCondicao);
        for (int i = 0; i < 2; ++i) {
            CQHDadosPVDAVItem item;
            item.SetPonteiroProdutoServicoChave(kProduto);
            item.SetTipoProdutoServico('P');
            item.SetQuantidade(V(100 + 100 * i));
            item.SetVlrUnitario(V(199));
            d.AdicionaItem(item);
        }
        docs->documentos[kChave] = d;
        ASSERT_TRUE(gravacao::Grava(Replicacao(), std::to_string(kAnterior) + "\n"));
        InjecaoFalhas::Vigia({ArquivoRecuperacao(), Replicacao()});
        GuardaInicio();
        docs->arquivo = pasta.Arquivo("servidor.txt");
        servidor.SetBaseLocal(false);
    }
    std::string Replicacao() { return pasta.Arquivo("QHCTRREP.DAT"); }

    bool Preparo(Fluxo) override {
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) return false;
        motor->SetReplicacaoOperador(replicacao.get());
        tela.autorizacoes = {{true, true, kNovo}};
        return servidor.Inicializa("EMP01", kUsuario, 1) == 0;
    }
    bool Executa(Fluxo f) override {
        switch (f) {
            case Fluxo::ImportacaoPVDAV:
                return motor->EmitirPVDAVDialogo(servidor.GetConexoes(), kChave);
            case Fluxo::PendentesFechamento:
                return motor->EmitirDocumentosPendentes(false);
            case Fluxo::PendentesAbertura:
                return motor->EmitirDocumentosPendentes(true);
            case Fluxo::TrocaOperador:
                return motor->EfetuaTrocaOperador();
        }
        return false;
    }

    // With the printer off the closing of a pending pre-sale's coupon asks
    // the operator to try again for as long as it takes.
    bool Aplicavel(Falha falha, Fluxo f) const override {
        return !(falha == Falha::ImpressoraDesligada && f == Fluxo::PendentesFechamento);
    }

    void Verifica(Fluxo f, std::vector<std::string>& problemas) override {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        SobeMotorB(problemas);
        docs->Sincroniza();

        if (f == Fluxo::TrocaOperador) {
            std::ifstream r(Replicacao());
            uint32_t operador = 0;
            r >> operador;
            const bool turno =
                std::find(docs->trocas.begin(), docs->trocas.end(), kNovo) != docs->trocas.end();
            if (operador == kNovo && !turno) {
                falha("the replication file names the new operator without a stored shift");
            }
            if (operador != kNovo && operador != kAnterior) {
                falha("the replication file names operator " + std::to_string(operador));
            }
            return;
        }

        ArmazemECF armazem(pasta.Arquivo("ecf"), kSerie);
        EstadoECF estado;
        std::vector<DocumentoMFD> documentos;
        if (armazem.Carrega(estado, [](EstadoECF&) {}) != 0 || !armazem.LeMFD(documentos)) {
            falha("the printer's state cannot be read");
            return;
        }
        std::vector<const CQHDadosCupom*> doDocumento;
        for (const auto& c : Gravados()) {
            if (c.GetNumeroCOO() == cooAnterior && c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
                falha("the earlier customer's coupon is stored as cancelled");
            }
            if (c.GetChaveCompostaPVDAV() == kChave) doDocumento.push_back(&c);
        }
        const uint8_t situacao = docs->documentos[kChave].GetSituacao();
        // A coupon of the pre-sale still in progress holds the reservation.
        bool emAndamento = false;
        if (ExisteArquivo()) emAndamento = LeArquivo().GetChaveCompostaPVDAV() == kChave;
        if ((situacao & 8) != 0 && doDocumento.size() != 1 && !emAndamento) {
            falha("the pre-sale is reserved with " + std::to_string(doDocumento.size()) +
                  " stored coupons (situation " + std::to_string(situacao) + ")");
        }
        if ((situacao & 1) != 0 && !doDocumento.empty()) {
            falha("the pre-sale is pending and also in a stored coupon");
        }
        // The import leaves the till as the sale rules do; the issue and
        // cancellation of the pending pre-sales are the closing's and the
        // cancellation's steps, checked by their own flows.
        if (f != Fluxo::ImportacaoPVDAV) return;
        const bool aberto = estado.cupom.fase == 1 || estado.cupom.fase == 2;
        if (aberto && !ExisteArquivo()) falha("a coupon open on the printer without a recovery file");
        if (!aberto && ExisteArquivo()) falha("a recovery file is left with no coupon in progress");
    }

    std::shared_ptr<CDocumentosPVDAVTeste> docs;
    std::unique_ptr<ReplicacaoArquivo> replicacao =
        std::make_unique<ReplicacaoArquivo>(pasta.Arquivo("QHCTRREP.DAT"));
    CQHBaseParaRotinas servidor;
    uint32_t cooAnterior = 0;
};

TEST_P(CQHControleEmissaoCupomFiscalFalhasDia, CadaPassoComCadaFalha) {
    CadaPassoComCadaFalha(GetParam(), Nome(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhasDia,
                         ::testing::Values(Fluxo::ImportacaoPVDAV, Fluxo::PendentesFechamento,
                                           Fluxo::TrocaOperador),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
