// Crash injection over the coupon engine. Each flow runs once to record its
// steps (recovery-file rewrites and removals, printer commands); then, for
// every step and fault, engine A runs it again in a forked child from the
// same starting folder with the fault armed and is dropped without cleanup;
// engine B starts in another process over the same printer state, recovery
// file and journalled back end, runs the recovery, and the printer's kept
// state is checked against what the till holds.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

namespace fs = std::filesystem;
using C = CQHControleEmissaoCupomFiscal;
using Falha = InjecaoFalhas::Falha;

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

// Every run rewrites the printer's state, with an fsync, some hundred times:
// the folders of these tests live in memory where the system offers it.
class PastasNaMemoria {
protected:
    PastasNaMemoria() {
        if (const char* t = std::getenv("TMPDIR")) antes_ = t;
        if (fs::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    }
    ~PastasNaMemoria() {
        if (antes_) {
            setenv("TMPDIR", antes_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> antes_;
};

class CQHControleEmissaoCupomFiscalFalhas : private PastasNaMemoria,
                                            public EmissaoCupomTeste,
                                            public ::testing::WithParamInterface<Fluxo> {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        DefineKit();
        cooAnterior = CupomAnterior();
        if (HasFailure()) return;
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        fs::copy(pasta.Caminho(), copia.Arquivo("inicio"), fs::copy_options::recursive);
    }
    void TearDown() override {
        InjecaoFalhas::Desarma();
        EmissaoCupomTeste::TearDown();
    }

    // The folder as the set-up left it, whole.
    void Restaura() {
        for (const auto& e : fs::directory_iterator(pasta.Caminho())) fs::remove_all(e.path());
        fs::copy(copia.Arquivo("inicio"), pasta.Caminho(), fs::copy_options::recursive);
    }

    bool Vende(int n) {
        for (int i = 0; i < n; ++i) {
            CQHDadosCupomItem item = Item(kProduto, 100 + i * 100, 199);
            if (!motor->VenderItem(&item, true)) return false;
        }
        return true;
    }

    // What the flow needs before its steps count; false when it cannot.
    bool Preparo(Fluxo f) {
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) return false;
        switch (f) {
            case Fluxo::KitTerceiroFalha:
                return controle.FalhaNaChamada("VenderItem", 3, 5);
            case Fluxo::DescontoItem:
                return Vende(1);
            case Fluxo::CancelamentoItem:
                return Vende(3);
            case Fluxo::CancelamentoEmAndamento:
                return Vende(2);
            case Fluxo::CancelamentoDesconhecido:
                if (!Vende(1)) return false;
                motor->RemoveXML();
                Cupom().Limpar();
                return true;
            default:
                return true;
        }
    }
    bool Executa(Fluxo f) {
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
            case Fluxo::CancelamentoItem:
                return motor->CancelarItemCupomFiscal(2);
            case Fluxo::CancelamentoEmAndamento:
            case Fluxo::CancelamentoDesconhecido:
            case Fluxo::CancelamentoUltimo:
                return motor->CancelarCupomFiscal();
        }
        return false;
    }

    // The clean run's steps, recorded in a child.
    std::vector<InjecaoFalhas::Passo> GravaPassos(Fluxo f) {
        Restaura();
        const std::string arquivo = copia.Arquivo("passos.txt");
        Filho filho([&](Filho&) -> int {
            if (!Preparo(f)) return 3;
            InjecaoFalhas::Grava();
            const bool feito = Executa(f);
            InjecaoFalhas::Desarma();
            if (!feito) return 5;
            std::ofstream saida(arquivo);
            for (const auto& p : InjecaoFalhas::Passos()) {
                saida << static_cast<int>(p.ponto) << ' ' << p.nome << '\n';
            }
            return saida ? 0 : 4;
        });
        EXPECT_EQ(filho.Termina(), 0) << Nome(f);
        std::vector<InjecaoFalhas::Passo> passos;
        std::ifstream entrada(arquivo);
        int ponto = 0;
        std::string nome;
        while (entrada >> ponto >> nome) {
            passos.push_back({static_cast<pontosfalha::Ponto>(ponto), nome});
        }
        return passos;
    }

    // One run: engine A with the fault (none when armar is false), then
    // engine B and the checks, each in a process of its own. The problems
    // found, in words.
    std::vector<std::string> Roda(Fluxo f, bool armar, size_t k, Falha falha) {
        Restaura();
        const std::string arquivo = copia.Arquivo("resultado.txt");
        fs::remove(arquivo);
        Filho executor([&](Filho&) -> int {
            std::vector<std::string> problemas;
            {
                Filho a([&](Filho&) -> int {
                    instala.DefineDiario(pasta.Caminho());
                    tela.aoFalharArquivo = [] { InjecaoFalhas::Morre(); };
                    if (!Preparo(f)) return 3;
                    if (armar) InjecaoFalhas::Arma(k, falha);
                    Executa(f);
                    InjecaoFalhas::Desarma();
                    return 0;
                });
                const int codigo = a.Termina();
                if (codigo == 3) problemas.push_back("engine A could not prepare the flow");
                if (codigo != 0 && codigo != InjecaoFalhas::kCodigoMorte && codigo != 3) {
                    problemas.push_back("engine A ended with code " + std::to_string(codigo));
                }
                if (armar && falha == Falha::Morte && codigo == 0) {
                    problemas.push_back("engine A never reached the step");
                }
            }
            instala.Reproduz(pasta.Caminho());
            Verifica(f, problemas);
            std::ofstream saida(arquivo);
            for (const auto& p : problemas) saida << p << '\n';
            return saida ? 0 : 4;
        });
        std::vector<std::string> problemas;
        if (executor.Termina() != 0) problemas.push_back("the checking process failed");
        std::ifstream entrada(arquivo);
        std::string linha;
        while (std::getline(entrada, linha)) problemas.push_back(linha);
        return problemas;
    }

    // Engine B starts and recovers; then the invariants.
    void Verifica(Fluxo f, std::vector<std::string>& problemas) {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        tela.aoFalharArquivo = nullptr;
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) {
            falha("engine B did not start: warning " + std::to_string(Aviso()));
        }
        if (motor->GetOperacaoExecutada() == C::OperacaoCupomRecarregado) {
            motor->RecuperacaoCupomFiscal();
        }

        ArmazemECF armazem(pasta.Arquivo("ecf"), kSerie);
        EstadoECF estado;
        std::vector<DocumentoMFD> documentos;
        if (armazem.Carrega(estado, [](EstadoECF&) {}) != 0 || !armazem.LeMFD(documentos)) {
            falha("the printer's state cannot be read");
            return;
        }
        // Stored coupons of this printer, by COO.
        std::map<uint32_t, std::vector<uint8_t>> gravados;
        for (const auto& c : Gravados()) {
            if (c.GetPonteiroEmissorECF() == kEmissor) {
                gravados[c.GetNumeroCOO()].push_back(c.GetSituacao());
            }
        }
        for (const auto& [coo, situacoes] : gravados) {
            if (situacoes.size() != 1) {
                falha("coupon " + std::to_string(coo) + " stored " +
                      std::to_string(situacoes.size()) + " times");
            }
        }
        // Every coupon the printer finished is stored once, as it ended.
        std::map<uint32_t, bool> finalizados;  // COO -> cancelled
        bool anteriorCancelado = false;
        for (const auto& d : documentos) {
            if (d.tipo == "CA") anteriorCancelado = true;
            if (d.tipo != "CF" || d.coo <= cooAnterior) continue;
            CupomECF cupom;
            cupom.Desserializa(d.cupom);
            finalizados[d.coo] = cupom.cancelado;
        }
        for (const auto& [coo, cancelado] : finalizados) {
            auto g = gravados.find(coo);
            if (g == gravados.end()) {
                falha("coupon " + std::to_string(coo) + " finished on the printer is not stored");
            } else if ((g->second.front() == CQHDadosCupom::kSituacaoCancelado) != cancelado) {
                falha("coupon " + std::to_string(coo) + " stored with situation " +
                      std::to_string(g->second.front()));
            }
        }
        for (const auto& [coo, situacoes] : gravados) {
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
        return cupom.GetNumeroCOO() == coo ||
               (cupom.GetNumeroCOO() == 0 && cupom.GetCupomFiscalAberto() != 0);
    }

    PastaTemporaria copia;
    uint32_t cooAnterior = 0;
};

TEST_P(CQHControleEmissaoCupomFiscalFalhas, CadaPassoComCadaFalha) {
    const Fluxo f = GetParam();
    const std::vector<InjecaoFalhas::Passo> passos = GravaPassos(f);
    ASSERT_FALSE(passos.empty());
    for (const auto& p : Roda(f, false, 0, Falha::Morte)) ADD_FAILURE() << "clean run: " << p;
    for (Falha falha : {Falha::Morte, Falha::ImpressoraDesligada, Falha::GravacaoFalha}) {
        for (size_t k = 0; k < passos.size(); ++k) {
            if (!InjecaoFalhas::Aplicavel(falha, passos[k])) continue;
            for (const auto& p : Roda(f, true, k, falha)) {
                ADD_FAILURE() << InjecaoFalhas::Nome(falha) << " at step " << k << " ("
                              << InjecaoFalhas::Nome(passos[k].ponto) << ' ' << passos[k].nome
                              << "): " << p;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhas,
                         ::testing::Values(Fluxo::Abertura, Fluxo::VariosItens,
                                           Fluxo::KitTerceiroFalha, Fluxo::DescontoItem,
                                           Fluxo::CancelamentoItem, Fluxo::CancelamentoEmAndamento,
                                           Fluxo::CancelamentoDesconhecido,
                                           Fluxo::CancelamentoUltimo),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
