// Crash injection over the closing and the cancellation of a coupon: after
// the till dies at a step, engine B starts, recovers and the cashier finishes
// what is left; the printer step's control record must then be written once,
// the PAF copy of the Grand Total must follow the printer's, and the next
// customer's coupon must sell.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"

namespace {

enum class Fluxo { Fechamento, CancelamentoEmAndamento, CancelamentoUltimo };

const char* Nome(Fluxo f) {
    switch (f) {
        case Fluxo::Fechamento:
            return "Fechamento";
        case Fluxo::CancelamentoEmAndamento:
            return "CancelamentoEmAndamento";
        case Fluxo::CancelamentoUltimo:
            return "CancelamentoUltimo";
    }
    return "?";
}

// The printer command whose control record the flow writes right after it.
const char* Comando(Fluxo f) { return f == Fluxo::Fechamento ? "FecharCupom" : "CancelarCupom"; }

class CQHControleEmissaoCupomFiscalFalhasFechamento : public FalhasEmissaoTeste<Fluxo> {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        cooAnterior = CupomAnterior();
        if (HasFailure()) return;
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        GuardaInicio();
    }

    bool Vende(int n) {
        for (int i = 0; i < n; ++i) {
            CQHDadosCupomItem item = Item(kProduto, 100 + i * 100, 199);
            if (!motor->VenderItem(&item, true)) return false;
        }
        return true;
    }
    bool PagaEmDinheiro() {
        CQHDadosCupomFormaPagamento forma;
        motor->GetTrataDados()->SugerirFormaPagamento(&Cupom(), 1, 0, &forma, false);
        forma.SetPonteiroFormaPagamento(1);
        return motor->EfetivarFormaPagamento(0, forma, false, false);
    }

    bool Preparo(Fluxo f) override {
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) return false;
        switch (f) {
            case Fluxo::Fechamento:
                return Vende(1) && PagaEmDinheiro();
            case Fluxo::CancelamentoEmAndamento:
                return Vende(2);
            case Fluxo::CancelamentoUltimo:
                return true;
        }
        return false;
    }
    bool Executa(Fluxo f) override {
        if (f == Fluxo::Fechamento) {
            return motor->FinalizarPagamento(false) && motor->FinalizaCupomFiscal();
        }
        return motor->CancelarCupomFiscal();
    }
    // Killing is the fault here: a printer switched off or a failing file
    // have flows of their own.
    bool Aplicavel(Falha falha, Fluxo) const override { return falha == Falha::Morte; }

    void Verifica(Fluxo f, std::vector<std::string>& problemas) override {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        // Every program's start-up compares the PAF copy of the Grand Total
        // before the till's own start-up has completed the step (655): it
        // must find it equal, a coupon open, or the step left to the till.
        {
            CQHAcessoECF ecf;
            ecf.SetBaseLocal(true);
            if (ecf.Inicializa("EMP01", kUsuario, 1) != 0 || !ecf.InicializaAcesso(true, true)) {
                falha("the printer cannot be reached for the start-up check");
            } else if (!ecf.ExisteCupomFiscalAberto() &&
                       !CQHControleEmissaoCupomFiscal::PassoImpressoraPendente(kSerie) &&
                       ecf.ValidaTotalizadorGeralPAF(static_cast<CY*>(nullptr)) != 1) {
                falha("a program's start-up shows 655 before the till completes the step");
            }
        }
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) {
            falha("engine B did not start: warning " + std::to_string(Aviso()));
            return;
        }
        // The start-up compares the PAF copy before the recovery runs
        // (message 726), unless a coupon is still open on the printer.
        if (!AbertoNaImpressora() &&
            motor->GetAcessoECF()->ValidaTotalizadorGeralPAF(static_cast<CY*>(nullptr)) != 1) {
            falha("the start-up finds the PAF copy of the Grand Total behind the printer's");
        }
        if (motor->GetOperacaoExecutada() ==
            CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado) {
            motor->RecuperacaoCupomFiscal();
        }
        // What the cashier does next: the finalisation of a coupon closed on
        // the printer; a coupon still open is closed or cancelled again.
        if (Cupom().GetNumeroCOO() != 0 && AbertoNaImpressora()) {
            const bool feito = f == Fluxo::Fechamento ? motor->FinalizarPagamento(false) &&
                                                            motor->FinalizaCupomFiscal()
                                                      : motor->CancelarCupomFiscal();
            if (!feito) falha("the coupon left open cannot be finished: " + AvisoTexto());
        } else if (f == Fluxo::Fechamento && Cupom().GetNumeroCOO() != 0 && ExisteArquivo()) {
            if (!motor->FinalizaCupomFiscal()) {
                falha("the coupon closed on the printer cannot be stored: " + AvisoTexto());
            }
        }
        if (ExisteArquivo()) falha("a recovery file is left");

        // The step's control record: once when the printer did it, at the
        // printer's COO of that moment.
        EstadoECF estado;
        std::vector<DocumentoMFD> documentos;
        ArmazemECF armazem(pasta.Arquivo("ecf"), kSerie);
        if (armazem.Carrega(estado, [](EstadoECF&) {}) != 0 || !armazem.LeMFD(documentos)) {
            falha("the printer's state cannot be read");
            return;
        }
        std::map<std::pair<uint16_t, uint32_t>, int> registros;
        for (const auto& c : dados.Gravados<CQHDadosControleEmissorECF>()) {
            ++registros[{c.GetTipoOperacao(), c.GetNumeroCOO()}];
        }
        for (const auto& [chave, n] : registros) {
            if ((chave.first == 11 || chave.first == 7) && n > 1) {
                falha("operation " + std::to_string(chave.first) + " at COO " +
                      std::to_string(chave.second) + " recorded " + std::to_string(n) + " times");
            }
        }
        // The earlier customer's coupon was closed without the engine.
        for (const auto& d : documentos) {
            if (d.coo <= cooAnterior || (d.tipo != "CF" && d.tipo != "CA")) continue;
            CupomECF cupom;
            if (d.tipo == "CF") cupom.Desserializa(d.cupom);
            const uint16_t operacao = d.tipo == "CA" || cupom.cancelado ? 7 : 11;
            if (!registros.count({operacao, d.coo})) {
                falha(std::string(d.tipo) + " document " + std::to_string(d.coo) +
                      " has no control record of operation " + std::to_string(operacao));
            }
        }

        // The next customer's sale, on the till started afresh.
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) {
            falha("the till does not start for the next sale: " + AvisoTexto());
            return;
        }
        CQHDadosCupomItem item = Item();
        if (!motor->VenderItem(&item, true)) {
            falha("the next coupon's first item is refused: " + AvisoTexto());
        }
    }

    std::string AvisoTexto() { return "warning " + std::to_string(Aviso()); }

    // The clean run's steps and the one where the printer has done the
    // flow's command and the till has not yet written its record.
    size_t PassoAposComando(Fluxo f) {
        const std::vector<Passo> passos = GravaPassos(f, Nome(f));
        for (size_t k = 0; k < passos.size(); ++k) {
            if (passos[k].ponto == pontosfalha::Ponto::ComandoFeito &&
                passos[k].nome == Comando(f)) {
                return k;
            }
        }
        ADD_FAILURE() << "no " << Comando(f) << " in the flow";
        return 0;
    }

    uint32_t cooAnterior = 0;
};

// The printer closed (or cancelled) the coupon and the till died before the
// control record: the restart stored the coupon but left the PAF copy of the
// Grand Total behind, so every later item was refused with 655.
TEST_P(CQHControleEmissaoCupomFiscalFalhasFechamento, MorteAntesDoRegistroDoPassoDaImpressora) {
    const Fluxo f = GetParam();
    const size_t k = PassoAposComando(f);
    ASSERT_FALSE(HasFailure());
    for (const auto& p : Roda(f, true, k, Falha::Morte)) ADD_FAILURE() << p;
}

TEST_P(CQHControleEmissaoCupomFiscalFalhasFechamento, MorteEmCadaPasso) {
    CadaPassoComCadaFalha(GetParam(), Nome(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhasFechamento,
                         ::testing::Values(Fluxo::Fechamento, Fluxo::CancelamentoEmAndamento,
                                           Fluxo::CancelamentoUltimo),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
