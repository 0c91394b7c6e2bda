// Coupon server: per-coupon cost of a store and of a read by position with
// every read flag, on a till's local base, as the base grows to 1,000,
// 10,000 and 100,000 coupons spread over 100 days; a store into one day that
// already holds 5,000 coupons (the search for the same coupon reads that
// day's headers); and, apart, a store on the central base, which adds the
// ERP hand-over and the stock files' replication copies.
//
// Run by hand: bench_cupom [largest base, default 100000]. The base lives in
// a private temporary folder under TMPDIR (about 5 KB per coupon) removed at
// exit; facade calls go to the in-memory test back end. Wall and CPU time are
// both shown: a store closes its 14 day files with an fsync each, which the
// disk decides; TMPDIR=/dev/shm leaves the CPU cost alone.

#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "vbnucleo/arquivos/QHControleArqReplicacao.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

namespace {

constexpr const char* kEmpresa = "001";
constexpr uint32_t kDias = 100;
constexpr uint32_t kAmostra = 1000;

using Relogio = std::chrono::steady_clock;

class Pasta {
public:
    Pasta() {
        const char* base = getenv("TMPDIR");
        std::string modelo = std::string(base && *base ? base : "/tmp") + "/vbqh_cupom_XXXXXX";
        if (!mkdtemp(modelo.data())) std::abort();
        caminho_ = modelo;
    }
    ~Pasta() {
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};

void GravaVersao(const std::string& pasta) {
    std::filesystem::create_directories(pasta);
    REG_QH_VERSAO v{};
    v.DataCriacao = 20120101;
    v.VersaoECF = kVersaoBaseDados;
    std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
    FILE* f = fopen((pasta + "/QHVERSAO.DAT").c_str(), "wb");
    fwrite(&v, sizeof v, 1, f);
    fclose(f);
}

CY Moeda(int64_t v) {
    CY c;
    c.int64 = v;
    return c;
}

// A coupon of 10 products, paid half in cash and half by card.
CQHDadosCupom Cupom() {
    CQHDadosCupom cupom;
    cupom.SetPonteiroEmissorECF(1);
    cupom.SetPonteiroFilial(1);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    cupom.SetVlrTotalAPagar(Moeda(1000000));
    cupom.SetVlrTotalRecebido(Moeda(1000000));
    cupom.SetMensagem("Obrigado pela preferencia");
    cupom.SetMD5_Emissor("0123456789abcdef0123456789abcdef");
    for (uint32_t i = 1; i <= 10; ++i) {
        CQHDadosCupomItem item;
        item.SetNumeroItem(i);
        item.SetPonteiroProdutoServicoChave(100 + i);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(Moeda(10000));
        item.SetVlrUnitario(Moeda(100000));
        item.SetVlrTotalItem(Moeda(100000));
        item.SetCodigoAliquota("T1800");
        cupom.AdicionaItem(item);
    }
    CQHDadosCupomPagamento pagamento;
    pagamento.SetVlrAPagar(Moeda(1000000));
    CQHDadosCupomFormaPagamento dinheiro;
    dinheiro.SetPonteiroFormaPagamento(1);
    dinheiro.SetVlrPago(Moeda(500000));
    pagamento.AdicionaFormaPagamento(dinheiro);
    CQHDadosCupomFormaPagamento cartao;
    cartao.SetPonteiroFormaPagamento(3);
    cartao.SetVlrPago(Moeda(500000));
    CQHDadosCupomTEF tef;
    tef.SetValorTotal(Moeda(500000));
    tef.SetNSU("000123456");
    tef.SetRedeAdquirente("REDE");
    cartao.AdicionaDadosTEF(tef);
    pagamento.AdicionaFormaPagamento(cartao);
    cupom.AdicionaPagamento(pagamento);
    return cupom;
}

uint32_t Dia(uint32_t indice) {
    // 100 consecutive days from 1 September 2026.
    static const uint32_t kDiasMes[] = {30, 31, 30, 31};
    static const uint32_t kMes[] = {9, 10, 11, 12};
    uint32_t d = indice % kDias;
    for (int m = 0; m < 4; ++m) {
        if (d < kDiasMes[m]) return 20260000 + kMes[m] * 100 + d + 1;
        d -= kDiasMes[m];
    }
    return 20261231;
}

class Base {
public:
    Base(bool local) : servidor_(std::make_unique<CServidorCupomFiscal>()) {
        servidor_->SetBaseLocal(local);
        if (servidor_->Inicializa(kEmpresa, 1, 1) != 0) std::abort();
        ps_ = Cupom();
        ps_.CopiarPara(&flat_);
    }
    ~Base() { CQHDadosCupom::LiberaCopia(flat_); }

    // Stores the coupon with COO coo into day dia; its position.
    _REG_QH_POSICAO_CUPOMPS Grava(uint32_t dia, uint32_t coo) {
        flat_.DataMovimentacao = dia;
        flat_.DataEmissao = dia;
        flat_.NumeroCOO = coo;
        _REG_QH_POSICAO_CUPOMPS posicao{};
        if (servidor_->Grava({}, flat_, &posicao) != 0 || posicao.Posicao == 0) std::abort();
        return posicao;
    }
    void Le(const _REG_QH_POSICAO_CUPOMPS& posicao) {
        _REG_QH_CUPOMPS lido{};
        if (servidor_->LePonteiros(1, &posicao, &lido, CServidorCupomFiscal::kLeTudo) != 0 ||
            lido.QuantidadeItem != 10 || lido.ListaItem == nullptr) {
            std::abort();
        }
        LiberaCupomFiscal(&lido, true);
    }

private:
    std::unique_ptr<CServidorCupomFiscal> servidor_;
    CQHDadosCupom ps_;
    _REG_QH_CUPOMPS flat_{};
};

// Wall time and this process's CPU time of n operations, in microseconds each.
class Cronometro {
public:
    Cronometro() : parede_(Relogio::now()), cpu_(std::clock()) {}
    double Parede(uint32_t n) const {
        return std::chrono::duration<double, std::micro>(Relogio::now() - parede_).count() / n;
    }
    double Cpu(uint32_t n) const { return (std::clock() - cpu_) * 1e6 / CLOCKS_PER_SEC / n; }

private:
    Relogio::time_point parede_;
    std::clock_t cpu_;
};

}  // namespace

int main(int argc, char** argv) {
    const uint32_t maior =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000;
    Pasta pasta;
    setenv("VB_REGISTRY", (pasta.Caminho() + "/registro").c_str(), 1);
    const std::string instalacao = pasta.Caminho() + "/inst";
    const std::string dados = pasta.Caminho() + "/dados";
    GravaVersao(instalacao + "/Replicado");
    GravaVersao(dados);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", instalacao);
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\001", "QH", dados);
    CInstalaAcessoTeste acesso;
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(1);
    acesso.Dados().DefineRegistro(1, filial);

    std::printf("coupon of 10 items, 2 payment forms, 1 card transaction; %u days\n", kDias);
    std::printf("%-40s %22s %22s\n", "", "store us (wall / cpu)", "read us (wall / cpu)");

    Base local(true);
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    std::mt19937 aleatorio(7);
    uint32_t coo = 0;
    double base1000 = 0, leitura1000 = 0;
    for (uint32_t tamanho : {1000u, 10000u, 100000u}) {
        if (tamanho > maior) break;
        // Grow to tamanho - kAmostra, then time the last kAmostra stores.
        while (posicoes.size() + kAmostra < tamanho) {
            posicoes.push_back(local.Grava(Dia(coo), coo + 1));
            ++coo;
        }
        const Cronometro gravacao;
        for (uint32_t i = 0; i < kAmostra; ++i) {
            posicoes.push_back(local.Grava(Dia(coo), coo + 1));
            ++coo;
        }
        const double gParede = gravacao.Parede(kAmostra), gCpu = gravacao.Cpu(kAmostra);

        std::uniform_int_distribution<size_t> qual(0, posicoes.size() - 1);
        std::vector<_REG_QH_POSICAO_CUPOMPS> amostra;
        for (uint32_t i = 0; i < kAmostra; ++i) amostra.push_back(posicoes[qual(aleatorio)]);
        const Cronometro leitura;
        for (const auto& p : amostra) local.Le(p);
        const double lParede = leitura.Parede(kAmostra), lCpu = leitura.Cpu(kAmostra);
        if (tamanho == 1000) {
            base1000 = gCpu;
            leitura1000 = lCpu;
        }
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "local base of %u (%u a day)", tamanho,
                      tamanho / kDias);
        std::printf("%-40s %10.1f / %9.1f %10.1f / %9.1f   cpu x%.2f / x%.2f of 1,000\n", rotulo,
                    gParede, gCpu, lParede, lCpu, base1000 > 0 ? gCpu / base1000 : 1.0,
                    leitura1000 > 0 ? lCpu / leitura1000 : 1.0);
        std::fflush(stdout);
    }

    // One day that already holds 5,000 coupons.
    {
        const uint32_t dia = 20270115;
        for (uint32_t i = 0; i < 5000; ++i) local.Grava(dia, 900000 + i);
        const Cronometro c;
        for (uint32_t i = 0; i < kAmostra; ++i) local.Grava(dia, 950000 + i);
        std::printf("%-40s %10.1f / %9.1f\n", "local, into a day of 5,000", c.Parede(kAmostra),
                    c.Cpu(kAmostra));
    }

    // The central base: the same store plus hand-over and replication copies.
    {
        Base central(false);
        for (uint32_t i = 0; i < kAmostra; ++i) central.Grava(Dia(i), i + 1);
        const Cronometro c;
        for (uint32_t i = 0; i < kAmostra; ++i) central.Grava(Dia(i), kAmostra + i + 1);
        std::printf("%-40s %10.1f / %9.1f\n", "central base of 2,000 (ERP, copies)",
                    c.Parede(kAmostra), c.Cpu(kAmostra));

        // Of which the replication copies of the stock group.
        CQHControleArqReplicacao controle;
        if (controle.Inicializa(kEmpresa, 1, 1) < 0) std::abort();
        const Cronometro copias;
        for (uint32_t i = 0; i < kAmostra; ++i) controle.CompactarArquivos(0x400, false);
        std::printf("%-40s %10.1f / %9.1f\n", "  of which the stock replication copies",
                    copias.Parede(kAmostra), copias.Cpu(kAmostra));
    }
    return 0;
}
