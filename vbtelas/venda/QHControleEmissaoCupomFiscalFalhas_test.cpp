// Crash injection over the coupon engine's sale and cancellation flows:
// after every fault at every step, engine B recovers and the printer's kept
// state is checked against what the till holds.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// A new flow needs its name in Nome, its command in Executa, its starting state in Preparo if a
// freshly started engine is not enough, and its entry in the instantiation list, without which it
// is never run.
enum class Fluxo {
    Abertura,
    VariosItens,
    KitTerceiroFalha,
    DescontoItem,
    CancelamentoItem,
    CancelamentoEmAndamento,
    CancelamentoDesconhecido,
    CancelamentoUltimo,
};

// gtest builds the test names from these texts, so each must be unique and made of letters and
// digits only; the final "?" is reached only by a value outside the enum.
const char* Nome(Fluxo f) {
    switch (f) {
        case Fluxo::Abertura:
            return "Abertura";
        case Fluxo::VariosItens:
            return "VariosItens";
        case Fluxo::KitTerceiroFalha:
            return "KitTerceiroFalha";
        case Fluxo::DescontoItem:
            return "DescontoItem";
        case Fluxo::CancelamentoItem:
            return "CancelamentoItem";
        case Fluxo::CancelamentoEmAndamento:
            return "CancelamentoEmAndamento";
        case Fluxo::CancelamentoDesconhecido:
            return "CancelamentoDesconhecido";
        case Fluxo::CancelamentoUltimo:
            return "CancelamentoUltimo";
    }
    return "?";
}

// Preparo brings the till to the flow's starting point, Executa runs the operation under test and
// Verifica judges what is left afterwards. Aplicavel is not overridden, so the choice of faults
// stays with the base.
class CQHControleEmissaoCupomFiscalFalhas : public FalhasEmissaoTeste<Fluxo> {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be tested here or the set-up would go on without its fixture.
        if (HasFatalFailure()) return;
        DefineKit();
        cooAnterior = CupomAnterior();
        if (HasFailure()) return;
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        GuardaInicio();
    }

    // Quantities grow by 100 hundredths of a unit, all at price 199: Vende(3) sells 1, 2 and 3
    // units. Unequal items make a lost or repeated one show in the total. The first refusal ends
    // the loop, with the earlier items already sold.
    bool Vende(int n) {
        for (int i = 0; i < n; ++i) {
            CQHDadosCupomItem item = Item(kProduto, 100 + i * 100, 199);
            if (!motor->VenderItem(&item, true)) return false;
        }
        return true;
    }

    bool Preparo(Fluxo f) override {
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) return false;
        switch (f) {
            case Fluxo::KitTerceiroFalha:
                // Armed before Executa runs, because the kit is sold there with a single engine
                // call and nothing could be armed between its components.
                return controle.FalhaNaChamada("VenderItem", 3, 5);
            case Fluxo::DescontoItem:
                return Vende(1);
            case Fluxo::CancelamentoItem:
                return Vende(3);
            case Fluxo::CancelamentoEmAndamento:
                return Vende(2);
            case Fluxo::CancelamentoDesconhecido:
                // The sale opens a coupon on the printer; dropping the recovery file and the
                // engine's copy afterwards leaves the printer as the only one that knows of it.
                // The sale has to come first, since it creates what is then removed.
                if (!Vende(1)) return false;
                motor->RemoveXML();
                Cupom().Limpar();
                return true;
            // Abertura and VariosItens start with no coupon open, and CancelamentoUltimo works on
            // the earlier customer's coupon that SetUp has already made.
            default:
                return true;
        }
    }
    bool Executa(Fluxo f) override {
        switch (f) {
            case Fluxo::Abertura:
                return Vende(1);
            case Fluxo::VariosItens:
                return Vende(3);
            case Fluxo::KitTerceiroFalha: {
                CQHDadosCupomItem kit = Item(kKit, 100, 0);
                return motor->VenderItem(&kit, true);
            }
            case Fluxo::DescontoItem:
                return motor->EfetuarAcrescimoDescontoItemCupomFiscal(1, 0, 0, V(50));
            // The middle one of three items: of the 6 units sold, 4 remain once it is cancelled.
            // Removing item 1 or item 3 instead would leave 5 or 3, so a mix-up shows in the
            // subtotal check.
            case Fluxo::CancelamentoItem:
                return motor->CancelarItemCupomFiscal(2);
            // One call serves three flows; only the state left by Preparo differs: a coupon open
            // and known, open but forgotten by the engine, or none open, so that the last closed
            // one is meant.
            case Fluxo::CancelamentoEmAndamento:
            case Fluxo::CancelamentoDesconhecido:
            case Fluxo::CancelamentoUltimo:
                return motor->CancelarCupomFiscal();
        }
        return false;
    }

    // Engine B starts and recovers; then the invariants.
    void Verifica(Fluxo f, std::vector<std::string>& problemas) override {
        // Problems are collected instead of asserted, so one pass reports every broken rule. Only
        // an unreadable printer state stops the checks, as they all compare against it.
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        // Engine B must have recovered before the printer's state is read, because the recovery
        // may itself change it.
        SobeMotorB(problemas);

        ArmazemECF armazem(pasta.Arquivo("ecf"), kSerie);
        EstadoECF estado;
        std::vector<DocumentoMFD> documentos;
        // Carrega signals success with 0, LeMFD with true.
        if (armazem.Carrega(estado, [](EstadoECF&) {}) != 0 || !armazem.LeMFD(documentos)) {
            falha("the printer's state cannot be read");
            return;
        }
        // Stored coupons of this printer, by COO.
        std::map<uint32_t, std::vector<uint8_t>> gravados;
        // All situations found for a COO are kept in a list, since a plain value would hide a
        // coupon stored twice. Another printer's coupons are left out because COOs are counted per
        // printer.
        for (const auto& c : Gravados()) {
            if (c.GetPonteiroEmissorECF() == kEmissor) {
                gravados[c.GetNumeroCOO()].push_back(c.GetSituacao());
            }
        }
        for (const auto& [coo, situacoes] : gravados) {
            // A list exists only once something was pushed into it, so a size other than 1 means a
            // duplicate, and front() is valid in the checks below. A missing coupon is found by
            // the next loop.
            if (situacoes.size() != 1) {
                falha("coupon " + std::to_string(coo) + " stored " +
                      std::to_string(situacoes.size()) + " times");
            }
        }
        // Every coupon the printer finished is stored once, as it ended.
        std::map<uint32_t, bool> finalizados;  // COO -> cancelled
        bool anteriorCancelado = false;
        for (const auto& d : documentos) {
            // No flow here pays and closes a coupon of its own, so a CA document is taken as the
            // cancellation of the earlier customer's. A coupon cancelled while open is a CF
            // document with its cancelado flag set.
            if (d.tipo == "CA") anteriorCancelado = true;
            if (d.tipo != "CF" || d.coo <= cooAnterior) continue;
            CupomECF cupom;
            cupom.Desserializa(d.cupom);
            finalizados[d.coo] = cupom.cancelado;
        }
        for (const auto& [coo, cancelado] : finalizados) {
            auto g = gravados.find(coo);
            if (g == gravados.end()) {
                // Both directions count: cancelled on the printer but live in the store, or the
                // reverse. Any situation other than kSituacaoCancelado is taken as live.
                falha("coupon " + std::to_string(coo) + " finished on the printer is not stored");
            } else if ((g->second.front() == CQHDadosCupom::kSituacaoCancelado) != cancelado) {
                falha("coupon " + std::to_string(coo) + " stored with situation " +
                      std::to_string(g->second.front()));
            }
        }
        for (const auto& [coo, situacoes] : gravados) {
            // finalizados leaves out COOs up to cooAnterior, so without this bound the earlier
            // customer's coupon would be reported as never finished.
            if (coo > cooAnterior && !finalizados.count(coo)) {
                falha("coupon " + std::to_string(coo) + " stored but not finished on the printer");
            }
        }
        // The earlier customer's coupon: cancelled only by the flow that
        // asks for it, and then stored as cancelled.
        const auto anterior = gravados.find(cooAnterior);
        const bool anteriorGravadoCancelado =
            anterior != gravados.end() &&
            anterior->second.front() == CQHDadosCupom::kSituacaoCancelado;
        if (anteriorCancelado && f != Fluxo::CancelamentoUltimo) {
            falha("the earlier customer's coupon was cancelled on the printer");
        }
        // Both sides must agree, whichever way the flow ended: a kill before the printer's command
        // may leave the coupon standing in both places, even in CancelamentoUltimo.
        if (anteriorCancelado != anteriorGravadoCancelado) {
            falha(std::string("the earlier customer's coupon is ") +
                  (anteriorCancelado ? "cancelled on the printer but not in the base"
                                     : "cancelled in the base but not on the printer"));
        }
        // A coupon in progress: known to its file, items matching the
        // printer's subtotal; none: no file, nothing held.
        const bool aberto = estado.cupom.fase == 1 || estado.cupom.fase == 2;
        if (aberto) {
            if (!ExisteArquivo()) {
                falha("coupon " + std::to_string(estado.cupom.coo) +
                      " open on the printer without a recovery file");
            } else {
                // The file is read into an object of its own, so that what is on disk and what
                // engine B holds in memory are checked separately.
                CQHDadosCupom arquivo;
                CQHGeradorXMLCupomFiscal xml;
                xml.LerCupomFiscal(kSerie, &arquivo);
                if (!Conhece(arquivo, estado.cupom.coo)) {
                    falha("the recovery file holds COO " + std::to_string(arquivo.GetNumeroCOO()) +
                          ", the printer has " + std::to_string(estado.cupom.coo) + " open");
                }
            }
            if (!Conhece(Cupom(), estado.cupom.coo)) {
                falha("engine B holds COO " + std::to_string(Cupom().GetNumeroCOO()) +
                      ", the printer has " + std::to_string(estado.cupom.coo) + " open");
            }
            // Compared as raw integers, with no rounding tolerance. It applies even while the
            // engine's COO is still 0, so the amounts must match before the printer's data is
            // taken over.
            if (Cupom().GetVlrTotalAPagar().int64 != estado.cupom.Subtotal().int64) {
                falha("engine B's items total " +
                      std::to_string(Cupom().GetVlrTotalAPagar().int64) +
                      ", the printer's subtotal " + std::to_string(estado.cupom.Subtotal().int64));
            }
        } else {
            if (ExisteArquivo()) falha("a recovery file is left with no coupon in progress");
            if (Cupom().GetNumeroCOO() != 0) {
                falha("engine B holds COO " + std::to_string(Cupom().GetNumeroCOO()) +
                      " with nothing open on the printer");
            }
        }
    }

    // The coupon is the one open on the printer, or is marked opened with
    // the printer's data still to take over (the next item does).
    static bool Conhece(const CQHDadosCupom& cupom, uint32_t coo) {
        // With COO 12 open on the printer, a coupon holding 12 passes, and so does one holding 0
        // with the opened mark; 11, or 0 without the mark, does not.
        return cupom.GetNumeroCOO() == coo ||
               (cupom.GetNumeroCOO() == 0 && cupom.GetCupomFiscalAberto() != 0);
    }

    // The dividing line in Verifica: COOs above it belong to the flow under test, and this one to
    // the coupon made in SetUp.
    uint32_t cooAnterior = 0;
};

TEST_P(CQHControleEmissaoCupomFiscalFalhas, CadaPassoComCadaFalha) {
    CadaPassoComCadaFalha(GetParam(), Nome(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhas,
                         ::testing::Values(Fluxo::Abertura, Fluxo::VariosItens,
                                           Fluxo::KitTerceiroFalha, Fluxo::DescontoItem,
                                           Fluxo::CancelamentoItem, Fluxo::CancelamentoEmAndamento,
                                           Fluxo::CancelamentoDesconhecido,
                                           Fluxo::CancelamentoUltimo),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
