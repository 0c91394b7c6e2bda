// The day's closing and opening killed at every step, as a power cut would:
// each printer command, each rewrite of the PAF registers file and each
// record write of the local back end, where the till keeps its control log,
// its summary maps and its cash movements (the demo company's till base).
// After each kill the till starts again as it does (start-up, recovery, the
// day's repair), the operator repeats what the printer did not do, and then
// the printer, the log, the maps, the movements and the PAF file must agree
// and the next day must open and sell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "test/support/InjecaoFalhas.h"
#include "vbnucleo/local/AcessoLocalDemoTeste.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

enum class Fluxo { Fechamento, Abertura };

const char* Nome(Fluxo f) { return f == Fluxo::Fechamento ? "Fechamento" : "Abertura"; }

constexpr uint32_t kDia = 20261214;
constexpr uint32_t kDiaSeguinte = 20261215;
constexpr int64_t kSuprimento = 5000;  // cents

// While set, the facades made reach the demo company's till base through
// the local back end.
bool g_baseLocal = false;

class NaBaseLocal {
public:
    NaBaseLocal() { g_baseLocal = true; }
    ~NaBaseLocal() { g_baseLocal = false; }
    NaBaseLocal(const NaBaseLocal&) = delete;
    NaBaseLocal& operator=(const NaBaseLocal&) = delete;
};

template <class F>
int NaBase(CQHDadosErro* erro, F&& f) {
    NaBaseLocal local;
    CQHBufferDados fachada;
    long r = fachada.Inicializa(base_demo_teste::Inicializacao(), true);
    if (r == 0) r = f(fachada);
    if (r < 0 && erro) *erro = *fachada.GetUltimoErro();
    return static_cast<int>(r);
}

// The engine's records from the test back end; what the day's steps store
// (control log, maps, cash movements) in the till's base as the local back
// end stores it, files that outlive a kill.
class AcessoDiaLocal : public CQHAcessoVendaTeste {
public:
    using CQHAcessoVendaTeste::CQHAcessoVendaTeste;

    int LeControleECF(const std::string& serie, CQHDadosControleEmissorECF* c,
                      CQHDadosErro* erro) override {
        return NaBase(erro, [&](CQHBufferDados& f) { return f.LeControleECF(serie, c); });
    }
    int GravaControleECF(const std::string& serie, CQHDadosControleEmissorECF* c,
                         CQHDadosErro* erro) override {
        return NaBase(erro, [&](CQHBufferDados& f) { return f.GravaControleECF(serie, c); });
    }
    int BuscaLogCOO(const _REG_QH_FILTRO_LOG_COOPS& filtro,
                    T_Lista<CQHDadosControleEmissorECF>* lista, CQHDadosErro* erro) override {
        return NaBase(erro, [&](CQHBufferDados& f) { return f.BuscaLogCOO(filtro, lista); });
    }
    int GravaMapaResumo(uint64_t chave, CQHDadosMapaResumo* mapa, uint64_t* gravada,
                        CQHDadosErro* erro) override {
        return NaBase(erro,
                      [&](CQHBufferDados& f) { return f.GravaMapaResumo(chave, mapa, gravada); });
    }
    int BuscaMapaResumo(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                        T_Lista<CQHDadosMapaResumo>* lista, CQHDadosErro* erro) override {
        return NaBase(erro, [&](CQHBufferDados& f) { return f.BuscaMapaResumo(filtro, lista); });
    }
    int AcumulaMovimentoCaixa(CQHDadosCupomMovimentoCaixa* m, CQHDadosErro* erro) override {
        return NaBase(erro, [&](CQHBufferDados& f) { return f.AcumulaMovimentoCaixa(m); });
    }
    int BuscaListaMovimentoCaixa(const _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS& filtro,
                                 T_Lista<CQHDadosCupomMovimentoCaixa>* lista,
                                 CQHDadosErro* erro) override {
        return NaBase(erro,
                      [&](CQHBufferDados& f) { return f.BuscaListaMovimentoCaixa(filtro, lista); });
    }
};

// The PAF registers file of a printer's day, rewritten whole as the fiscal
// files write theirs (a watched step).
class ArquivoPAFNaPasta : public CQHArquivoRegistrosPAF {
public:
    explicit ArquivoPAFNaPasta(std::string pasta) : m_pasta(std::move(pasta)) {}
    long Inicializa(CQHBufferDados*, const std::string&, uint32_t, int32_t) override { return 0; }
    bool GerarArquivo(uint32_t ecf, uint32_t inicial, uint32_t final) override {
        m_nome = Nome(ecf, final);
        return inicial == final && gravacao::Grava(m_nome, "registros do PAF\n");
    }
    std::string GetNomeArquivo() const override { return m_nome; }
    bool ExisteArquivo(uint32_t ecf, uint32_t data) override {
        return ArquivoPosix::Existe(Nome(ecf, data));
    }
    std::string Nome(uint32_t ecf, uint32_t data) const {
        return m_pasta + "/PAF" + std::to_string(ecf) + "_" + std::to_string(data) + ".txt";
    }

private:
    std::string m_pasta;
    std::string m_nome;
};

class CQHControleEmissaoCupomFiscalMortesDia : public FalhasEmissaoTeste<Fluxo> {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EfetuarAberturaDia(1);
        p.SetPermissao_EfetuarFechamentoDia(1);
        p.SetPermissao_EmitirCupomFiscal(1);
        dados.DefineRegistro(kUsuario, p);
        // The demo company's till base beside the engine's settings.
        ASSERT_NO_FATAL_FAILURE(base_demo_teste::Prepara(pasta, pasta.Arquivo("Replicado")));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path",
                                         pasta.Caminho()));
        auto dadosTeste = instala.PtrDados();
        auto diario = instala.PtrDiario();
        CQHAcesso::DefineFabricaBackEnd(
            [dadosTeste, diario](bool local) -> std::unique_ptr<CQHAcessoBase> {
                if (g_baseLocal) return std::make_unique<CQHAcessoLocal>(local);
                dadosTeste->ultimoLocal = local;
                return std::make_unique<AcessoDiaLocal>(dadosTeste, *diario);
            });
        {
            // The opening the fixture made on the printer, in the till's log.
            CQHAcessoECF acesso;
            acesso.SetBaseLocal(true);
            ASSERT_EQ(acesso.Inicializa("EMP01", kUsuario, 1), 0);
            ASSERT_TRUE(acesso.InicializaAcesso(true, false));
            ASSERT_TRUE(acesso.GravaLogOperacao(1)) << acesso.GetConexoes()->GetUltimoErro()->GetCodigoErro();
        }
        InjecaoFalhas::Vigia({ArquivoRecuperacao(), paf.Nome(kEmissor, kDia),
                              paf.Nome(kEmissor, kDiaSeguinte)});
        InjecaoFalhas::ContaGravacoes(true);
        GuardaInicio();
    }
    void TearDown() override {
        InjecaoFalhas::ContaGravacoes(false);
        FalhasEmissaoTeste<Fluxo>::TearDown();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
    }

    // The kills are what this sweeps; the printer off and the failed writes
    // have tests of their own.
    bool Aplicavel(Falha falha, Fluxo) const override { return falha == Falha::Morte; }

    void MotorComPAF() {
        motor = NovoMotor();
        motor->SetArquivoRegistrosPAF(&paf);
    }
    bool Fecha() {
        apresentador.respostas = {IDYES};
        return motor->ExecutaFechamentoDoDia();
    }
    bool Abre() {
        tela.respostasDialogo = {
            {true, [](C& m) { m.SetValorAberturaDia(V(kSuprimento)); }}};
        return motor->ExecutaAberturaDoDia();
    }
    // The printer's clock and the till's on the next morning.
    bool DiaSeguinte() {
        relogio.DefineAgora(DataHora{2026, 12, 15, 8, 0, 0});
        return controle.DefineRelogio(kDiaSeguinte, 80000);
    }

    bool Preparo(Fluxo f) override {
        MotorComPAF();
        if (!motor->CarregarDadosInicializacao()) return false;
        if (f == Fluxo::Abertura) {
            if (!Fecha() || !DiaSeguinte()) return false;
        }
        return true;
    }
    bool Executa(Fluxo f) override { return f == Fluxo::Fechamento ? Fecha() : Abre(); }

    // The till's start after the kill: engine B as the harness starts it,
    // then the day's repair as the till's start-up runs it.
    void Reinicia(std::vector<std::string>& problemas) {
        SobeMotorB(problemas);
        motor->SetArquivoRegistrosPAF(&paf);
        if (!motor->RecuperaDiaFiscal()) {
            problemas.push_back("the day's repair failed: warning " + std::to_string(Aviso()));
        }
    }

    T_Lista<CQHDadosControleEmissorECF> Log(uint32_t data) {
        _REG_QH_FILTRO_LOG_COOPS filtro{};
        filtro.DataInicial = data;
        filtro.DataFinal = data;
        filtro.OrdemCronologica = 1;
        std::string(kSerie).copy(filtro.NumeroSerial, sizeof filtro.NumeroSerial);
        T_Lista<CQHDadosControleEmissorECF> lista;
        NaBase(nullptr, [&](CQHBufferDados& b) { return b.BuscaLogCOO(filtro, &lista); });
        return lista;
    }
    // The day's log as "kind@COO" words, for the messages.
    static std::string Texto(const T_Lista<CQHDadosControleEmissorECF>& log) {
        std::string t;
        for (int i = 0; i < log.GetQuantidade(); ++i) {
            t += " " + std::to_string(log.GetRef(i).GetTipoOperacao()) + "@" +
                 std::to_string(log.GetRef(i).GetNumeroCOO());
        }
        return "(log:" + t + ")";
    }
    // How many records of the kind, at that COO (0: any), the day's log holds.
    static int Quantos(const T_Lista<CQHDadosControleEmissorECF>& log, unsigned short tipo,
                       uint32_t coo = 0) {
        int n = 0;
        for (int i = 0; i < log.GetQuantidade(); ++i) {
            const auto& r = log.GetRef(i);
            if (r.GetTipoOperacao() == tipo && (coo == 0 || r.GetNumeroCOO() == coo)) ++n;
        }
        return n;
    }

    void VerificaFechamento(std::vector<std::string>& problemas) {
        auto falha = [&](const std::string& t) { problemas.push_back(t); };
        REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
        if (!Driver().DadosUltimaReducaoZ(z)) return falha("the printer's last Z cannot be read");
        if (z.CRZ != 1) return falha("the printer made " + std::to_string(z.CRZ) + " Zs");
        T_Lista<CQHDadosMapaResumo> mapas;
        _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
        filtro.PonteiroECF = kEmissor;
        if (NaBase(nullptr, [&](CQHBufferDados& b) { return b.BuscaMapaResumo(filtro, &mapas); }) <
            0) {
            falha("the maps cannot be read");
        }
        int doZ = 0;
        for (int i = 0; i < mapas.GetQuantidade(); ++i) {
            const CQHDadosMapaResumo& m = mapas.GetRef(i);
            if (m.GetCRZ() != z.CRZ) continue;
            ++doZ;
            if (m.GetTotalizadorGeral().int64 != z.GrandeTotal.int64 ||
                m.GetCOOReducaoZ() != z.COO || m.GetDataMovimentacao() != z.DataMovimento) {
                falha("the map of CRZ 1 differs from the printer's Z");
            }
        }
        if (doZ != 1) {
            falha(std::to_string(doZ) + " maps stored for CRZ 1 of " +
                  std::to_string(mapas.GetQuantidade()) + " " + Texto(Log(z.DataMovimento)));
        }
        const auto log = Log(z.DataMovimento);
        for (unsigned short tipo : {18, 17, 15}) {
            if (Quantos(log, tipo, z.COO) != 1) {
                falha("the log holds record " + std::to_string(tipo) + " " +
                      std::to_string(Quantos(log, tipo, z.COO)) + " times for the Z " +
                      Texto(log));
            }
        }
        if (Quantos(log, 13) != 1) {
            falha("the log holds record 13 " + std::to_string(Quantos(log, 13)) + " times " +
                  Texto(log));
        }
        for (unsigned short tipo : {14, 16, 19}) {
            if (Quantos(log, tipo) != 0) falha("the log holds record " + std::to_string(tipo));
        }
        if (!ArquivoPosix::Existe(paf.Nome(kEmissor, z.DataMovimento))) {
            falha("the day's PAF registers file is missing");
        }
    }

    void VerificaAbertura(uint32_t data, std::vector<std::string>& problemas) {
        auto falha = [&](const std::string& t) { problemas.push_back(t); };
        const auto log = Log(data);
        if (Quantos(log, 1) != 1) {
            falha("the log holds the opening " + std::to_string(Quantos(log, 1)) + " times");
        }
        if (Quantos(log, 2) != 1) {
            falha("the log holds the opening's X reading " + std::to_string(Quantos(log, 2)) +
                  " times " + Texto(log));
        }
        _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtro{};
        filtro.DataInicial = data;
        filtro.DataFinal = data;
        filtro.PonteiroECF = kEmissor;
        T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
        NaBase(nullptr,
               [&](CQHBufferDados& b) { return b.BuscaListaMovimentoCaixa(filtro, &movimentos); });
        int suprimentos = 0;
        for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
            const auto& m = movimentos.GetRef(i);
            if (m.GetTipo() != 4) continue;
            ++suprimentos;
            if (m.GetVlrAcumulado().int64 != V(kSuprimento).int64) {
                falha("the opening's supply is stored as " +
                      std::to_string(m.GetVlrAcumulado().int64));
            }
        }
        if (suprimentos != 1) {
            falha("the opening's supply is stored " + std::to_string(suprimentos) + " times");
        }
    }

    // A sale of one item goes through.
    void Vende(std::vector<std::string>& problemas) {
        if (!motor->CarregarDadosInicializacao()) {
            problemas.push_back("the next coupon cannot start: warning " + std::to_string(Aviso()));
            return;
        }
        CQHDadosCupomItem item = Item();
        if (!motor->VenderItem(&item, true)) {
            problemas.push_back("the next sale is refused: warning " + std::to_string(Aviso()));
        }
    }

    // The date and time the tape printed on the document of that COO, as
    // the log keeps them (yyyymmdd, hhmmss); zeros when the tape lacks it.
    std::pair<uint32_t, uint32_t> HoraNaBobina(uint32_t coo) {
        const std::string bobina = Bobina();
        char marca[16];
        std::snprintf(marca, sizeof marca, "COO:%06u", coo);
        const size_t p = bobina.find(marca);
        if (p == std::string::npos) return {0, 0};
        const size_t linha = bobina.rfind("\r\n", p) + 2;
        const std::string t = bobina.substr(linha, 19);
        if (t.size() < 19) return {0, 0};
        auto n = [&](size_t de, size_t largura) {
            return static_cast<uint32_t>(std::stoul(t.substr(de, largura)));
        };
        return {n(6, 4) * 10000 + n(3, 2) * 100 + n(0, 2),
                n(11, 2) * 10000 + n(14, 2) * 100 + n(17, 2)};
    }

    // The restart comes hours after the kill, on both clocks: the records
    // the repair writes for the documents the printer printed carry the
    // time the printer printed them.
    void VerificaHoraDaImpressora(Fluxo f, std::vector<std::string>& problemas) {
        const bool fechamento = f == Fluxo::Fechamento;
        const uint32_t dia = fechamento ? kDia : kDiaSeguinte;
        relogio.DefineAgora(DataHora{2026, 12, fechamento ? 14 : 15, 11, 30, 0});
        if (!controle.DefineRelogio(dia, 113000)) {
            return problemas.push_back("the printer's clock cannot be set");
        }
        Reinicia(problemas);
        std::vector<unsigned short> tipos = {1, 2};
        uint32_t cooDoc = 0;
        if (fechamento) {
            REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
            if (!Driver().DadosUltimaReducaoZ(z) || z.CRZ != 1) {
                return problemas.push_back("the printer made no Z");
            }
            tipos = {18, 17, 15};
            cooDoc = z.COO;
        }
        const auto log = Log(dia);
        int vistos = 0;
        for (int i = 0; i < log.GetQuantidade(); ++i) {
            const auto& r = log.GetRef(i);
            if (std::find(tipos.begin(), tipos.end(), r.GetTipoOperacao()) == tipos.end()) {
                continue;
            }
            ++vistos;
            // The opening's records take its first document's time.
            const uint32_t coo = fechamento ? cooDoc : log.GetRef(0).GetNumeroCOO();
            const auto impresso = HoraNaBobina(coo);
            if (impresso.first == 0 || impresso.second == 113000) {
                problemas.push_back("the tape lacks the time of COO " + std::to_string(coo));
            }
            if (r.GetDataRegistro() != impresso.first || r.GetHoraRegistro() != impresso.second) {
                problemas.push_back("record " + std::to_string(r.GetTipoOperacao()) + " carries " +
                                    std::to_string(r.GetDataRegistro()) + " " +
                                    std::to_string(r.GetHoraRegistro()) + ", the tape " +
                                    std::to_string(impresso.first) + " " +
                                    std::to_string(impresso.second) + " " + Texto(log));
            }
        }
        if (vistos != static_cast<int>(tipos.size())) {
            problemas.push_back(std::to_string(vistos) + " repaired records " + Texto(log));
        }
    }

    void Verifica(Fluxo f, std::vector<std::string>& problemas) override {
        if (horaDaImpressora) return VerificaHoraDaImpressora(f, problemas);
        Reinicia(problemas);
        if (f == Fluxo::Fechamento) {
            // A Z the printer did not make is asked again.
            if (EstadoImpressora().crz == 0 && !Fecha()) {
                problemas.push_back("the repeated Z failed: warning " + std::to_string(Aviso()));
            }
            VerificaFechamento(problemas);
            if (!DiaSeguinte() || !Abre()) {
                problemas.push_back("the next day does not open: warning " +
                                    std::to_string(Aviso()));
            }
        } else {
            if (!DiaSeguinte()) problemas.push_back("the printer's clock cannot be set");
            REG_VBDRIVER_STATUS_IMPRESSORA status{};
            Driver().FlagsFiscais(status);
            // An opening the printer did not make is asked again.
            if (!status.DiaAberto && !Abre()) {
                problemas.push_back("the repeated opening failed: warning " +
                                    std::to_string(Aviso()));
            }
            VerificaFechamento(problemas);
        }
        VerificaAbertura(kDiaSeguinte, problemas);
        Vende(problemas);
    }

    ArquivoPAFNaPasta paf{pasta.Caminho()};
    // Verifica checks the repaired records' time only.
    bool horaDaImpressora = false;
};

TEST_P(CQHControleEmissaoCupomFiscalMortesDia, CadaPassoMorto) {
    CadaPassoComCadaFalha(GetParam(), Nome(GetParam()));
}

// Killed once the printer made the Z or the opening, before the till wrote
// their records.
TEST_P(CQHControleEmissaoCupomFiscalMortesDia, ReparoRegistraAHoraDaImpressora) {
    const char* comando = GetParam() == Fluxo::Fechamento ? "FechamentoDoDia" : "AberturaDoDia";
    const auto passos = GravaPassos(GetParam(), Nome(GetParam()));
    size_t k = 0;
    while (k < passos.size() &&
           !(passos[k].ponto == pontosfalha::Ponto::ComandoFeito && passos[k].nome == comando)) {
        ++k;
    }
    ASSERT_LT(k, passos.size()) << comando;
    horaDaImpressora = true;
    for (const auto& p : Roda(GetParam(), true, k, Falha::Morte)) ADD_FAILURE() << p;
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalMortesDia,
                         ::testing::Values(Fluxo::Fechamento, Fluxo::Abertura),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
