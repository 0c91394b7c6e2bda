// Sale engine: CPU per item sold through the coupon engine, over the software
// printer and the recovery file, with 100,000 products in the base (the
// in-memory test back end), at coupon sizes 1, 100 and 500 items. The
// printer stand-in runs in this process: its own CPU time is measured around
// each command (the fault points it announces) and taken off. Apart, the
// CPU of the recovery-file rewrite at each coupon size, per item over the
// coupon, which is its share of the engine's figure.
//
// Run by hand: bench_venda [products, default 100000]. Folders live under
// TMPDIR and are removed at exit; the printer syncs its state file after
// every command, so TMPDIR=/dev/shm keeps the wall time short (CPU time is
// what is reported either way). Goal: under 1 ms of engine CPU per item up
// to 100 items.

#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "plataforma/Registro.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "test/support/AcessoVendaTeste.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

constexpr const char* kSerie = ConfiguracaoDriver::kSeriePadrao;
constexpr uint32_t kFilial = 1, kEmissor = 7, kUnidade = 1, kCondicao = 11, kTabela = 10;
constexpr uint32_t kPrimeiroProduto = 1000;

CY V(int64_t centesimos) { return CyDe(centesimos * 100); }

double CpuProcesso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU spent inside printer commands, from the command's start to the point
// where the printer kept its result.
double g_cpuImpressora = 0;
double g_inicioComando = 0;
bool ObservaImpressora(pontosfalha::Ponto ponto, const char*) {
    if (ponto == pontosfalha::Ponto::ComandoImpressora) g_inicioComando = CpuProcesso();
    if (ponto == pontosfalha::Ponto::ComandoFeito)
        g_cpuImpressora += CpuProcesso() - g_inicioComando;
    return true;
}

class Pasta {
public:
    Pasta() {
        const char* base = getenv("TMPDIR");
        std::string modelo = std::string(base && *base ? base : "/tmp") + "/vbqh_venda_XXXXXX";
        if (!mkdtemp(modelo.data())) std::abort();
        caminho_ = modelo;
    }
    ~Pasta() {
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};

class Motor : public CQHControleEmissaoCupomFiscal {
public:
    using CQHControleEmissaoCupomFiscal::GravarXML;
};

void Configura(const Pasta& pasta) {
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    std::ifstream origem(std::string(VB_SOURCE_DIR) + "/vbnucleo/tef/dados_teste/complemento.bin",
                         std::ios::binary);
    const std::string complemento = pasta.Arquivo("complemento.bin");
    std::ofstream(complemento, std::ios::binary | std::ios::trunc) << origem.rdbuf();
    ::chmod(complemento.c_str(), 0600);
    Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, kValorArquivoComplementoMD5,
                         complemento);
    Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path", pasta.Caminho());
    Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador, "Pasta",
                         pasta.Arquivo("ecf"));
    ConfiguracaoDriver::GravaFabricante(1);
    ConfiguracaoDriver::GravaNumeroSerie(kSerie);
}

void Dados(CDadosAcessoTeste& dados, uint32_t produtos) {
    CQHDadosEmissorECF emissor;
    emissor.SetNumeroSerial(kSerie);
    emissor.SetPonteiroECF(kEmissor);
    emissor.SetPonteiroFilial(kFilial);
    CQHDadosEmissorECFAliquota icms;
    icms.SetTipoAliquota(0);
    icms.SetAliquota(V(1800));
    icms.SetCodigoAliquota("01");
    emissor.AdicionaAliquota(icms);
    dados.DefineRegistroCodigo(kSerie, emissor);
    dados.DefineRegistro(kEmissor, emissor);
    CQHDadosMestre mestre;
    mestre.SetPonteiroCondicaoPagto(kCondicao);
    mestre.SetPonteiroTabPrecoProduto(kTabela);
    mestre.SetPonteiroTabPrecoServico(kTabela);
    dados.DefineRegistro(0u, mestre);
    dados.DefineRegistro(kFilial, CQHDadosMestreFilial());
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(kFilial);
    filial.SetEstado("SP");
    filial.SetCnpjCpf("12.345.678/0001-95");
    filial.SetCodigoCFOPMercadoria("5102");
    filial.SetPonteiroVelmoCFOPMercadoria(5102);
    filial.SetCodigoCFOPProduto("5101");
    filial.SetPonteiroVelmoCFOPProduto(5101);
    dados.DefineRegistro(kFilial, filial);
    CQHDadosUnidadeMedida unidade;
    unidade.SetCodigo("UN");
    unidade.SetCasasDecimais(2);
    dados.DefineRegistro(kUnidade, unidade);
    for (uint32_t i = 0; i < produtos; ++i) {
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(kPrimeiroProduto + i);
        p.SetNomeProdutoServico("PRODUTO " + std::to_string(i));
        p.SetTipoProdutoServico('P');
        p.SetPonteiroUnidadeMedida(kUnidade);
        p.SetCasasDecimaisValorUnitario(2);
        p.SetCodigoProdutoServicoVelmo(std::to_string(7891000000000ull + i));
        CQHDadosProdutoServicoICMS imposto;
        imposto.SetAliquotaICMS(V(1800));
        imposto.SetSituacaoTributaria('T');
        imposto.SetCodigoSituacaoTributaria("000");
        p.AdicionaICMS(imposto);
        dados.DefineRegistro(kPrimeiroProduto + i, p);
    }
    CQHDadosTabelaPrecoValor preco;
    preco.SetVlrUnitarioAplicado(V(199));
    dados.DefineRegistro(kFilial, preco);
    CQHDadosFormaPagto dinheiro;
    dinheiro.SetPonteiroFormaPagto(1);
    dinheiro.SetTipoPagamento(1);
    dinheiro.SetDescricao("Dinheiro");
    dados.DefineRegistro(1u, dinheiro);
    CQHDadosCondicaoPagto condicao;
    condicao.SetPonteiroCondicaoPagto(kCondicao);
    CQHDadosCondicaoPagtoParcela parcela;
    parcela.SetPercentualParcela(V(10000));
    condicao.AdicionaParcela(parcela);
    condicao.SetPossuiEntrada(1);
    dados.DefineRegistro(kCondicao, condicao);
    dados.DefineRegistro(0u, CQHDadosConfiguracoes());
    CQHDadosControleEmissorECF c;
    c.SetNumeroSerial(kSerie);
    dados.DefineRegistroCodigo(kSerie, c);
}

bool AbreDia(CDadosAcessoTeste& dados) {
    CQHAcessoECF acesso;
    acesso.SetBaseLocal(true);
    if (acesso.Inicializa("EMP01", 1, 1) != 0 || !acesso.InicializaAcesso(true, false) ||
        acesso.ValidaNumeroSeriePAF(kSerie) != 1 ||
        !acesso.GetConexaoImpressora()->AberturaDoDia(CY{}, "Dinheiro") ||
        !acesso.GravaLogOperacao(1)) {
        return false;
    }
    CQHDadosControleEmissorECF log = dados.Gravados<CQHDadosControleEmissorECF>().back();
    dados.DefineRegistro(1u, log);
    // The printer's last coupon as the base knows it.
    CQHDadosCupom anterior;
    anterior.SetPonteiroEmissorECF(kEmissor);
    anterior.SetNumeroCOO(log.GetNumeroCOO());
    anterior.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    dados.DefineRegistro(kEmissor, anterior);
    return true;
}

struct Medida {
    double motor = 0;       // engine CPU, printer taken off
    double impressora = 0;  // printer stand-in CPU
    long itens = 0;
};

// Sells `cupons` coupons of `tamanho` random products each; each coupon is
// cancelled afterwards, outside the measure.
Medida Vende(Motor& motor, uint32_t produtos, int tamanho, int cupons, std::mt19937& aleatorio) {
    Medida m;
    std::uniform_int_distribution<uint32_t> escolhe(0, produtos - 1);
    for (int c = 0; c < cupons; ++c) {
        for (int i = 0; i < tamanho; ++i) {
            CQHDadosCupomItem item;
            item.SetTipoProdutoServico('P');
            item.SetPonteiroProdutoServicoChave(kPrimeiroProduto + escolhe(aleatorio));
            item.SetQuantidade(V(100));
            item.SetVlrUnitario(V(199));
            g_cpuImpressora = 0;
            const double antes = CpuProcesso();
            const bool ok = motor.VenderItem(&item, true);
            const double total = CpuProcesso() - antes;
            if (!ok) {
                std::fprintf(stderr, "sale refused: %u\n",
                             motor.GetConexoes()->GetUltimoErro()->GetCodigoErro());
                std::exit(1);
            }
            m.motor += total - g_cpuImpressora;
            m.impressora += g_cpuImpressora;
            ++m.itens;
        }
        if (!motor.CancelarCupomFiscal() || !motor.CarregarDadosInicializacao()) {
            std::fprintf(stderr, "could not cancel the coupon: %u\n",
                         motor.GetConexoes()->GetUltimoErro()->GetCodigoErro());
            std::exit(1);
        }
    }
    return m;
}

// CPU of the recovery-file rewrites a coupon of `tamanho` items costs per
// item: each item rewrites the file at the coupon's size so far; that cost
// is sampled at five sizes and averaged over the coupon (trapezoids). Also
// the cost of one rewrite at the full size.
struct Regravacoes {
    double porItem = 0, cheio = 0;
};
Regravacoes Regravacao(Motor& motor, uint32_t produtos, int tamanho, std::mt19937& aleatorio) {
    std::uniform_int_distribution<uint32_t> escolhe(0, produtos - 1);
    constexpr int kVezes = 5;
    std::vector<std::pair<int, double>> amostras;
    const int pontos[] = {1, tamanho / 4, tamanho / 2, 3 * tamanho / 4, tamanho};
    for (int i = 1; i <= tamanho; ++i) {
        CQHDadosCupomItem item;
        item.SetTipoProdutoServico('P');
        item.SetPonteiroProdutoServicoChave(kPrimeiroProduto + escolhe(aleatorio));
        item.SetQuantidade(V(100));
        item.SetVlrUnitario(V(199));
        motor.VenderItem(&item, true);
        bool amostra = false;
        for (int p : pontos) {
            amostra = amostra || (p == i && (amostras.empty() || amostras.back().first != i));
        }
        if (!amostra) continue;
        const double antes = CpuProcesso();
        for (int v = 0; v < kVezes; ++v) motor.GravarXML();
        amostras.push_back({i, (CpuProcesso() - antes) / kVezes});
    }
    Regravacoes r;
    r.cheio = amostras.back().second;
    // The sum over the sizes 1..tamanho: the first, then trapezoids.
    double area = amostras.front().second;
    for (size_t i = 1; i < amostras.size(); ++i) {
        area += (amostras[i].first - amostras[i - 1].first) *
                (amostras[i].second + amostras[i - 1].second) / 2;
    }
    r.porItem = area / tamanho;
    motor.CancelarCupomFiscal();
    motor.CarregarDadosInicializacao();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t produtos =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    if (produtos == 0) return 2;
    Pasta pasta;
    Configura(pasta);
    CInstalaAcessoVendaTeste instala;
    Dados(instala.Dados(), produtos);
    if (!AbreDia(instala.Dados())) {
        std::fprintf(stderr, "the printer's day could not be opened\n");
        return 1;
    }
    Motor motor;
    motor.SetBaseLocal(true);
    if (motor.Inicializa("EMP01", 1, 1) != 0 || !motor.CarregarDadosInicializacao()) {
        std::fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    pontosfalha::DefineObservador(&ObservaImpressora);
    std::mt19937 aleatorio(20261214);
    std::printf("%u products in the base\n", produtos);
    std::printf("%-14s %8s %22s %22s\n", "coupon size", "items", "engine CPU ms/item",
                "printer CPU ms/item");
    struct Caso {
        int tamanho, cupons;
    } casos[] = {{1, 50}, {100, 3}, {500, 1}};
    for (const Caso& c : casos) {
        const Medida m = Vende(motor, produtos, c.tamanho, c.cupons, aleatorio);
        std::printf("%-14d %8ld %22.3f %22.3f\n", c.tamanho, m.itens, 1000.0 * m.motor / m.itens,
                    1000.0 * m.impressora / m.itens);
    }
    for (int tamanho : {1, 100, 500}) {
        const Regravacoes r = Regravacao(motor, produtos, tamanho, aleatorio);
        std::printf(
            "recovery-file rewrite, coupon of %d items: %.3f ms at full size, %.3f ms "
            "per item over the coupon\n",
            tamanho, 1000.0 * r.cheio, 1000.0 * r.porItem);
    }
    pontosfalha::DefineObservador(nullptr);
    return 0;
}
