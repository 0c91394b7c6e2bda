#include "bench/ConstrutorBaseBench.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/arquivos/RegIntegracao.h"
#include "vbnucleo/arquivos/RegMapaResumo.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace {

// A record file written from its zero header on, in large blocks.
class Escritor {
public:
    Escritor(const std::string& caminho, size_t tamanho) : tamanho_(tamanho) {
        f_ = std::fopen(caminho.c_str(), "wb");
        if (f_ != nullptr) std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
        std::string zero(tamanho, '\0');
        Escreve(zero.data());
    }
    ~Escritor() { Fecha(); }
    void Escreve(const void* registro) {
        if (f_ != nullptr && std::fwrite(registro, tamanho_, 1, f_) != 1) ok_ = false;
    }
    bool Fecha() {
        if (f_ == nullptr) return ok_;
        ok_ = std::fflush(f_) == 0 && ok_;
        std::fclose(f_);
        f_ = nullptr;
        return ok_;
    }

private:
    std::FILE* f_ = nullptr;
    size_t tamanho_;
    bool ok_ = true;
};

template <class R>
void Carimba(R* registro) {
    CQHGeradorMD5().GravaMD5Registro(sizeof(R), registro);
}

uint32_t Dia(uint32_t indice) { return 20261101 + indice; }

// The coupon records as the coupon check accepts them: values, dates and
// times, user 1, one item, payment, mirror line and client data each (the
// item at the coupon's own position), the COO of the day's log record.
void CompletaCupom(REG_QH_CUPOM* cupom, uint32_t posicao) {
    cupom->VlrTotalItens.int64 = cupom->VlrTotalAPagar.int64 = 10000;
    cupom->NumeroCOO = posicao;
    cupom->DataEmissao = cupom->DataGravacao = cupom->DataMovimentacao;
    cupom->HoraEmissao = cupom->HoraGravacao = 101500;
    cupom->PonteiroUsuario = 1;
    cupom->QuantidadeItem = cupom->QuantidadePagamento = 1;
    cupom->PonteiroItemEspelho = cupom->PonteiroDadosCliente = posicao;
    cupom->QuantidadeItemEspelho = 1;
    cupom->TipoOrigem = 1;
}

void CompletaItem(REG_QH_CUPOM_ITEM* item) {
    item->Quantidade.int64 = item->VlrUnitario.int64 = 10000;
    item->VlrTotalItem.int64 = item->VlrFinalItem.int64 = 10000;
    item->PonteiroProdutoServicoChave = 1;
    std::memcpy(item->CodigoAliquota, "T18,00", 6);
    item->SituacaoItem = 1;
    item->TipoProdutoServico = 'P';
    item->CasasDecimaisValorUnitario = 2;
    item->IndicadorIAT = 'A';
    item->SituacaoTributaria = 'T';
}

void CompletaPagamento(REG_QH_CUPOM_PAGAMENTO* pagamento) {
    pagamento->VlrAPagar.int64 = pagamento->VlrTotalAPagar.int64 = 10000;
    pagamento->PonteiroCondicaoPagamento = 1;
}

void CompletaCliente(REG_QH_CUPOM_DADOS_CLIENTE* cliente) {
    std::memcpy(cliente->CpfCnpj, "12345678909", 11);
    std::memcpy(cliente->UF, "SP", 2);
    cliente->TipoPessoa = 'F';
}

// The day's other coupon files, header only, and its text file (signature
// only): the coupon buffer opens a day's fourteen files together.
bool OutrosArquivosCupom(const std::string& pasta, const std::string& sufixo) {
    const std::pair<const char*, size_t> tipos[] = {
        {"QHCXIL", sizeof(REG_QH_CUPOM_ITEM_LOTE)},
        {"QHCXPC", sizeof(REG_QH_CUPOM_PARCELA)},
        {"QHCXFP", sizeof(REG_QH_CUPOM_FORMA_PAGAMENTO)},
        {"QHCXMC", sizeof(REG_QH_CUPOM_MOVIMENTO_CAIXA)},
        {"QHCXIP", sizeof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO)},
        {"QHCXTF", sizeof(REG_QH_CUPOM_TEF)},
        {"QHCXCH", sizeof(REG_QH_CUPOM_CHEQUE)},
        {"QHCXNF", sizeof(REG_QH_CUPOM_NOTA_FISCAL)},
    };
    bool ok = true;
    for (const auto& [prefixo, tamanho] : tipos) {
        Escritor vazio(pasta + "/" + prefixo + sufixo, tamanho);
        ok = vazio.Fecha() && ok;
    }
    std::FILE* texto = std::fopen((pasta + "/QHCXTX" + sufixo).c_str(), "wb");
    if (texto == nullptr) return false;
    ok = std::fwrite("ZV", 2, 1, texto) == 1 && ok;
    return std::fclose(texto) == 0 && ok;
}

}  // namespace

bool CConstrutorBaseBench::Constroi(const std::string& pasta, uint64_t cupons, uint32_t dias) {
    namespace fs = std::filesystem;
    fs::create_directories(pasta);
    bool ok = true;
    {
        Escritor filial(pasta + "/QHFILIAL.DAT", 752);
        std::string r(752, '\0');
        filial.Escreve(r.data());
        ok = filial.Fecha() && ok;
        Escritor ecf(pasta + "/QHECFCAB.DAT", 248);
        std::string e(248, '\0');
        ecf.Escreve(e.data());
        ok = ecf.Fecha() && ok;
        Escritor aliquota(pasta + "/QHECFALI.DAT", 16);
        ok = aliquota.Fecha() && ok;
    }
    Escritor integracao(pasta + "/QHITG202611.DAT", sizeof(REG_QH_INTEGRACAO_VELMO));
    uint64_t feito = 0;
    for (uint32_t d = 0; d < dias; ++d) {
        const uint32_t dia = Dia(d);
        const uint64_t doDia = cupons / dias + (d < cupons % dias ? 1 : 0);
        const std::string sufixo = std::to_string(dia) + ".DAT";
        Escritor cf(pasta + "/QHCXCF" + sufixo, sizeof(REG_QH_CUPOM));
        Escritor it(pasta + "/QHCXIT" + sufixo, sizeof(REG_QH_CUPOM_ITEM));
        Escritor pg(pasta + "/QHCXPG" + sufixo, sizeof(REG_QH_CUPOM_PAGAMENTO));
        Escritor cl(pasta + "/QHCXCL" + sufixo, sizeof(REG_QH_CUPOM_DADOS_CLIENTE));
        Escritor es(pasta + "/QHCXES" + sufixo, sizeof(REG_QH_CUPOM_ESPELHO));
        Escritor coo(pasta + "/QHCOO" + sufixo, sizeof(REG_QH_LOG_COO));
        for (uint64_t c = 1; c <= doDia; ++c) {
            REG_QH_CUPOM cupom{};
            cupom.DataMovimentacao = dia;
            cupom.PonteiroFilial = 1;
            cupom.PonteiroEmissorECF = 1;
            cupom.PonteiroItem = static_cast<uint32_t>(c);
            cupom.PonteiroPagamento = static_cast<uint32_t>(c);
            CompletaCupom(&cupom, static_cast<uint32_t>(c));
            Carimba(&cupom);
            cf.Escreve(&cupom);
            REG_QH_CUPOM_ITEM item{};
            CompletaItem(&item);
            Carimba(&item);
            it.Escreve(&item);
            REG_QH_CUPOM_PAGAMENTO pagamento{};
            CompletaPagamento(&pagamento);
            pg.Escreve(&pagamento);
            REG_QH_CUPOM_DADOS_CLIENTE cliente{};
            CompletaCliente(&cliente);
            cl.Escreve(&cliente);
            REG_QH_CUPOM_ESPELHO espelho{};
            espelho.TipoMovimentacao = 1;
            es.Escreve(&espelho);
            REG_QH_LOG_COO log{};
            log.NumeroCOO = static_cast<uint32_t>(c);
            log.DataMovimentacao = dia;
            log.PonteiroECF = 1;
            Carimba(&log);
            coo.Escreve(&log);
        }
        feito += doDia;
        ok = OutrosArquivosCupom(pasta, sufixo) && ok;
        ok =
            cf.Fecha() && it.Fecha() && pg.Fecha() && cl.Fecha() && es.Fecha() && coo.Fecha() && ok;
        // The day's Z: one summary with one totaliser and one counter.
        REG_QH_MAPA_RESUMO mapa{};
        mapa.TotalizadorGeral.int64 = 1;
        mapa.ChaveCompostaIntegracao =
            CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, kModuloMapaResumo, dia, 1);
        mapa.PonteiroTotalizadorICMS = 1;
        mapa.QuantidadeTotalizadorICMS = 1;
        mapa.PonteiroContador = 1;
        mapa.QuantidadeContador = 1;
        mapa.PonteiroECF = mapa.PonteiroFilial = 1;
        mapa.DataMovimentacao = mapa.DataEmissao = dia;
        mapa.HoraEmissao = 220000;
        mapa.CRZ = d + 1;
        mapa.COOCupomInicial = 1;
        mapa.COOCupomFinal = mapa.COOReducaoZ = static_cast<uint32_t>(doDia == 0 ? 1 : doDia);
        Carimba(&mapa);
        Escritor cab(pasta + "/QHMRCAB" + sufixo, sizeof mapa);
        cab.Escreve(&mapa);
        REG_QH_MAPA_RESUMO_TOTALIZADOR tot{};
        tot.Tipo = 1;
        Escritor t(pasta + "/QHMRTOT" + sufixo, sizeof tot);
        t.Escreve(&tot);
        REG_QH_MAPA_RESUMO_CONTADOR con{};
        con.Tipo = 1;
        Escritor k(pasta + "/QHMRCON" + sufixo, sizeof con);
        k.Escreve(&con);
        REG_QH_MAPA_RESUMO_IMPRESSAO imp{};
        imp.PonteiroFilial = 1;
        Escritor i(pasta + "/QHMRIMP" + sufixo, sizeof imp);
        i.Escreve(&imp);
        ok = cab.Fecha() && t.Fecha() && k.Fecha() && i.Fecha() && ok;
        REG_QH_INTEGRACAO_VELMO r{};
        r.ChaveCompostaECF = mapa.ChaveCompostaIntegracao;
        r.DataIntegracao = dia;
        r.HoraIntegracao = 230000;
        integracao.Escreve(&r);
    }
    ok = integracao.Fecha() && ok;
    return ok && feito == cupons;
}

std::vector<std::string> CConstrutorBaseBench::Arquivos(const std::string& pasta) {
    std::vector<std::string> arquivos;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        if (e.is_regular_file()) arquivos.push_back(e.path().string());
    return arquivos;
}
