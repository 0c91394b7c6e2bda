// Coupon server: per-coupon cost of a store and of a read by position with
// every read flag, on a till's local base, as the base grows to 1,000,
// 10,000 and 100,000 coupons spread over 100 days; the same store against
// SQLite writing the same rows in one transaction with synchronous=FULL, in
// the same folder and run; a store into one day that already holds 5,000
// coupons against a store into an empty day; and a store on the central
// base, which adds the ERP hand-over and the stock files' replication
// copies, with 10, 100 and 1,000 days of files in its data folder.
//
// Run by hand: bench_cupom [largest base, default 10000], or bench_cupom
// sqlite for the comparison with SQLite alone. The bases live in a
// private temporary folder under TMPDIR (about 5 KB per coupon) removed at
// exit; facade calls go to the in-memory test back end. Wall and CPU time are
// both shown: a store writes its files through to the disk before it answers,
// which the disk decides; TMPDIR=/dev/shm leaves the CPU cost alone.

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/vfs.h>

#include <algorithm>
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

// Day n counted from 1 January 2030, as YYYYMMDD.
uint32_t DiaCentral(uint32_t n) {
    using namespace std::chrono;
    const year_month_day d{sys_days{year{2030} / January / 1} + days{n}};
    return static_cast<uint32_t>(int{d.year()}) * 10000 + unsigned{d.month()} * 100 +
           unsigned{d.day()};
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

// The rows of one coupon as the store writes them: header, items, payment,
// payment forms, card transaction and the two texts, each of its record size.
class BaseSQLite {
public:
    explicit BaseSQLite(const std::string& caminho) {
        if (sqlite3_open(caminho.c_str(), &db_) != SQLITE_OK) std::abort();
        Executa("PRAGMA synchronous=FULL");
        Executa("CREATE TABLE registro (tipo INTEGER, dia INTEGER, coo INTEGER, dados BLOB)");
        if (sqlite3_prepare_v2(db_, "INSERT INTO registro VALUES (?, ?, ?, ?)", -1, &insere_,
                               nullptr) != SQLITE_OK) {
            std::abort();
        }
    }
    ~BaseSQLite() {
        sqlite3_finalize(insere_);
        sqlite3_close(db_);
    }
    void Grava(uint32_t dia, uint32_t coo) {
        static const struct {
            int tipo, quantidade, tamanho;
        } kLinhas[] = {{1, 1, 312}, {2, 10, 360}, {3, 1, 64}, {4, 2, 64}, {5, 1, 192}, {6, 2, 40}};
        std::vector<char> bytes(360, 'x');
        Executa("BEGIN");
        for (const auto& l : kLinhas) {
            for (int i = 0; i < l.quantidade; ++i) {
                sqlite3_bind_int(insere_, 1, l.tipo);
                sqlite3_bind_int64(insere_, 2, dia);
                sqlite3_bind_int64(insere_, 3, coo);
                sqlite3_bind_blob(insere_, 4, bytes.data(), l.tamanho, SQLITE_STATIC);
                if (sqlite3_step(insere_) != SQLITE_DONE) std::abort();
                sqlite3_reset(insere_);
            }
        }
        Executa("COMMIT");
    }

private:
    void Executa(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insere_ = nullptr;
};

const char* TipoSistemaArquivos(const std::string& pasta) {
    struct statfs s {};
    if (statfs(pasta.c_str(), &s) != 0) return "?";
    switch (static_cast<unsigned long>(s.f_type)) {
        case 0x01021994:
            return "tmpfs";
        case 0xEF53:
            return "ext4";
        case 0x9123683E:
            return "btrfs";
        case 0x58465342:
            return "xfs";
        default:
            return "other";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool soSQLite = argc > 1 && std::strcmp(argv[1], "sqlite") == 0;
    const uint32_t maior =
        argc > 1 && !soSQLite ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 10000;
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

    std::printf("coupon of 10 items, 2 payment forms, 1 card transaction; folder on %s\n",
                TipoSistemaArquivos(pasta.Caminho()));

    // The store against SQLite with the same rows, both on the same disk, in
    // alternating rounds so that a change of the machine's load falls on
    // both; the ratios are the medians of the rounds'.
    {
        constexpr uint32_t kRodadas = 5, kVezes = 40;
        Base disco(true);
        BaseSQLite sqlite(pasta.Caminho() + "/cupons.sqlite");
        for (uint32_t i = 0; i < 5; ++i) {
            disco.Grava(20260801, 800000 + i);
            sqlite.Grava(20260801, 800000 + i);
        }
        double cupom = 0, cupomCpu = 0, base = 0, baseCpu = 0;
        std::vector<double> razoes, razoesCpu;
        uint32_t coo = 810000;
        for (uint32_t r = 0; r < kRodadas; ++r, coo += kVezes) {
            const Cronometro c;
            for (uint32_t i = 0; i < kVezes; ++i) disco.Grava(20260801, coo + i);
            const double p = c.Parede(kVezes), pc = c.Cpu(kVezes);
            const Cronometro s;
            for (uint32_t i = 0; i < kVezes; ++i) sqlite.Grava(20260801, coo + i);
            const double q = s.Parede(kVezes), qc = s.Cpu(kVezes);
            cupom += p / kRodadas;
            cupomCpu += pc / kRodadas;
            base += q / kRodadas;
            baseCpu += qc / kRodadas;
            razoes.push_back(p / q);
            razoesCpu.push_back(qc > 0 ? pc / qc : 0);
        }
        auto mediana = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf("%-40s %10.1f / %9.1f\n", "store on disk, local base", cupom, cupomCpu);
        std::printf("%-40s %10.1f / %9.1f   store x%.2f of SQLite (goal <= 0.8 on disk), "
                    "cpu x%.2f (goal <= 1.5 on tmpfs); medians of %u rounds\n",
                    "SQLite, same rows, synchronous=FULL", base, baseCpu, mediana(razoes),
                    mediana(razoesCpu), kRodadas);
        std::fflush(stdout);
    }
    if (soSQLite) return 0;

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

    // One day that already holds 5,000 coupons, against an empty day.
    {
        constexpr uint32_t kVezes = 200;
        const Cronometro vazio;
        for (uint32_t i = 0; i < kVezes; ++i) local.Grava(20270201 + i % 28, 960000 + i);
        const double vParede = vazio.Parede(kVezes), vCpu = vazio.Cpu(kVezes);
        const uint32_t dia = 20270115;
        for (uint32_t i = 0; i < 5000; ++i) local.Grava(dia, 900000 + i);
        const Cronometro c;
        for (uint32_t i = 0; i < kVezes; ++i) local.Grava(dia, 950000 + i);
        const double cParede = c.Parede(kVezes), cCpu = c.Cpu(kVezes);
        std::printf("%-40s %10.1f / %9.1f\n", "local, into days of a few coupons", vParede, vCpu);
        std::printf("%-40s %10.1f / %9.1f   x%.2f / x%.2f\n", "local, into a day of 5,000", cParede,
                    cCpu, cParede / vParede, cCpu / vCpu);
        std::fflush(stdout);
    }

    // The central base: the same store plus hand-over and replication copies,
    // with more and more days of files in its data folder.
    {
        constexpr uint32_t kVezes = 200;
        Base central(false);
        uint32_t dias = 0, proximo = 1;
        double dez = 0;
        for (uint32_t quantos : {10u, 100u, 1000u}) {
            for (; dias < quantos; ++dias) central.Grava(DiaCentral(dias), proximo++);
            const Cronometro c;
            for (uint32_t i = 0; i < kVezes; ++i) central.Grava(DiaCentral(i % quantos), proximo++);
            const double parede = c.Parede(kVezes);
            if (quantos == 10) dez = parede;
            char rotulo[64];
            std::snprintf(rotulo, sizeof rotulo, "central, %u days of files", quantos);
            std::printf("%-40s %10.1f / %9.1f   wall x%.2f of 10 days\n", rotulo, parede,
                        c.Cpu(kVezes), parede / dez);
            std::fflush(stdout);
        }
    }
    return 0;
}
