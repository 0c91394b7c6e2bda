/*
 * Writes the data folder of a small company with a chosen number of coupons spread over
 * consecutive days, and runs a benchmark against it. Constroi writes the master data first, then a
 * set of coupon, log and summary files per day, working out record pointers and printer counters
 * as it goes. The day's record files go through Escritor, whose success flag is folded into the
 * result, so a failed write lets the run go on but makes it return false. RegistraEmpresa depends
 * on VB_REGISTRY being set beforehand; ExecutaComServidor sets it, registers, builds, forks the
 * server and the measurement, and removes the folder.
 */
#include "bench/ConstrutorBaseBench.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "test/support/EscritorCadastrosVelmo.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegCadastrosClientes.h"
#include "vbnucleo/arquivos/RegCadastrosEmpresa.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/arquivos/RegIntegracao.h"
#include "vbnucleo/arquivos/RegMapaResumo.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace {

// A record file written from its zero header on (none when the size is 0),
// in large blocks.
class Escritor {
public:
    // With a size above 0 a zero-filled record becomes record 0, so the first Escreve lands at
    // record 1; the pointers stored in the data count from 1 for that reason. With size 0 there is
    // no header and the caller writes through Bloco with an explicit size.
    Escritor(const std::string& caminho, size_t tamanho) : tamanho_(tamanho) {
        f_ = std::fopen(caminho.c_str(), "wb");
        if (f_ == nullptr) ok_ = false;
        // The buffer has to be set before the first write to the stream; the null pointer leaves
        // the allocation of the 1 MiB to the library.
        if (f_ != nullptr) std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
        if (tamanho == 0) return;
        std::string zero(tamanho, '\0');
        Escreve(zero.data());
    }
    ~Escritor() { Fecha(); }
    void Escreve(const void* registro) { Bloco(registro, tamanho_); }
    void Bloco(const void* dados, size_t tamanho) {
        // With a count of 1, fwrite returns 1 only if the whole block was taken. A failure stays
        // in ok_ until Fecha reports it, and a file that did not open is skipped because ok_ is
        // already false.
        if (f_ != nullptr && std::fwrite(dados, tamanho, 1, f_) != 1) ok_ = false;
    }
    bool Fecha() {
        // A second call returns the stored result, so the destructor may follow an explicit Fecha.
        if (f_ == nullptr) return ok_;
        // The flush stands before ok_ so that it runs even after an earlier failure; a full disk
        // may show up here first, since small writes stay in the buffer.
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

// A text into a fixed field, cut at its size.
template <size_t N>
void Texto(char (&campo)[N], const std::string& texto) {
    // No terminator is added and the bytes after the text keep their value, so callers pass fields
    // of a record that was zeroed first.
    std::memcpy(campo, texto.data(), std::min(N, texto.size()));
}

template <class R>
void Carimba(R* registro) {
    // To be called after the last field is set: a later change would leave a digest of the old
    // contents.
    CQHGeradorMD5().GravaMD5Registro(sizeof(R), registro);
}

// Plain addition on a yyyymmdd number, with no carry into the next month: index 29 gives 20261130,
// and 30 would no longer be a date of November.
uint32_t Dia(uint32_t indice) { return CConstrutorBaseBench::kPrimeiroDia + indice; }

constexpr uint32_t kItens = 5;         // items a coupon
constexpr uint32_t kFormas = 2;        // payment forms of the company
// Amounts, rates and quantities carry four implied decimals, so 10000 is 1.00 and 180000 below is
// 18.
constexpr int64_t kPreco = 10000;      // 1.00 a unit
constexpr int64_t kAliquota = 180000;  // 18 %

// Runs f over every record of a file from record primeiro on and writes the
// file again.
bool Reescreve(const std::string& caminho, size_t tamanho, size_t primeiro,
               const std::function<void(uint8_t*)>& f) {
    // The whole file is held in memory, changed there and written back at the same length.
    std::ifstream entrada(caminho, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    // The iterators read the buffer directly and leave the stream's state alone, so a file that
    // opened is still good here. One that did not open has failbit without eofbit and returns
    // before the output stream would create it.
    if (!entrada.good() && !entrada.eof()) return false;
    // Starting at record 1 skips the header, and an incomplete record at the end is left as it is.
    // With 144-byte records in a 432-byte file, f gets the bytes at 144 and 288.
    for (size_t p = primeiro * tamanho; p + tamanho <= bytes.size(); p += tamanho)
        f(reinterpret_cast<uint8_t*>(&bytes[p]));
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return saida.good();
}

// The master-data writers of the tests leave records as a test wants them:
// no digest, some fields zero or filled where the update run writes values
// or nothing. The bench's base is what the system writes, so that the check
// finds nothing in it: the ERP records stamped, the payment condition's kind
// and amortisation, the products' PPT and IAT indicators, the printer's
// fillers empty and its rate an ICMS one (0), and the master group's and the
// stock's files present, as an opening would make them.
bool ComoOSistemaGrava(const std::string& pasta) {
    auto carimba = [](size_t tamanho) {
        // The size is captured by value, because the returned function outlives the call that made
        // it.
        return [tamanho](uint8_t* r) { CQHGeradorMD5().GravaMD5Registro(tamanho, r); };
    };
    bool ok = true;
    for (const auto& [nome, tamanho] : {std::pair<const char*, size_t>{"QHUSUARI", 184},
                                        {"QHFRMPGT", 144}, {"QHTABPRE", 120}}) {
        // The call stands before ok, so the remaining files are still rewritten after one has
        // failed.
        ok = Reescreve(pasta + "/" + nome + ".DAT", tamanho, 1, carimba(tamanho)) && ok;
    }
    ok = Reescreve(pasta + "/QHCNDPGT.DAT", 128, 1, [&](uint8_t* r) {
        // Only a zero byte is filled, so a value the writer did set is kept. The stamp follows the
        // changes because it has to cover them.
        if (r[88] == 0) r[88] = 1;  // at sight
        if (r[93] == 0) r[93] = 1;
        carimba(128)(r);
    }) && ok;
    ok = Reescreve(pasta + "/QHPROSRV.DAT", 384, 1, [&](uint8_t* r) {
        if (r[286] == 0) r[286] = 'T';
        if (r[287] == 0) r[287] = 'A';
        carimba(384)(r);
    }) && ok;
    ok = Reescreve(pasta + "/QHECFCAB.DAT", 248, 1, [&](uint8_t* r) {
        // Clears bytes 135 to 174 and then 202 to 215, before the record is stamped.
        std::memset(r + 135, 0, 40);
        std::memset(r + 202, 0, 14);
        carimba(248)(r);
    }) && ok;
    // These 16-byte records get no stamp, unlike those of the other files rewritten here.
    ok = Reescreve(pasta + "/QHECFALI.DAT", 16, 1, [](uint8_t* r) { r[14] = 0; }) && ok;
    const std::pair<const char*, size_t> vazios[] = {
        {"QHMESFIL.DAT", sizeof(REG_QH_MESTRE_FILIAL)},
        {"QHLIMDES.DAT", sizeof(REG_QH_LIMITE_DESCONTO)},
        {"QHCTRECF.DAT", sizeof(REG_QH_CTRL_EMISSOR_ECF)},
        {"QHATALHO.DAT", sizeof(REG_QH_ATALHO)},
        {"QHSLDES0001.DAT", 104},  // branch 1's stock (QHCTRES's record 1)
    };
    for (const auto& [nome, tamanho] : vazios) {
        // Opening writes the zero header and Fecha flushes it, which leaves a file of exactly one
        // blank record.
        Escritor vazio(pasta + "/" + nome, tamanho);
        ok = vazio.Fecha() && ok;
    }
    return ok;
}

// Company, branch, printer (with its ICMS rate "01"), unit, user, payment
// forms and condition, the products of the items (keys 1 to 5, each in the
// price table), the stock control: what the fiscal files read besides the
// movement.
bool Cadastros(const std::string& pasta) {
    namespace ev = escritor_velmo;
    bool ok = true;
    {
        REG_QH_VERSAO versao{};
        versao.DataCriacao = versao.DataUltimaConversao = Dia(0);
        versao.VersaoECF = kVersaoBaseDados;
        // The length is the array's, not the field's: the copy starts at VersaoMestre and runs on
        // through the record for as long as the array is, so it depends on the order of the
        // record's fields.
        std::memcpy(&versao.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        Escritor v(pasta + "/QHVERSAO.DAT", 0);
        v.Bloco(&versao, sizeof versao);
        ok = v.Fecha() && ok;
        REG_QH_MESTRE mestre{};
        // These two name condition 1 and payment form 1, which are written further down under the
        // same numbers.
        mestre.PonteiroCondicaoPagto = 1;
        mestre.PonteiroFormaPagto = 1;
        mestre.TipoLimiteDesconto = 1;  // a value
        Escritor m(pasta + "/QHMESTRE.DAT", 0);  // the master is record 0
        m.Bloco(&mestre, sizeof mestre);
        ok = m.Fecha() && ok;
    }
    {
        REG_QH_EMPRESA empresa{};
        empresa.VersaoVelmo = 1;
        Texto(empresa.RazaoSocial, "BENCH COMERCIO LTDA");
        Carimba(&empresa);
        Escritor e(pasta + "/QHEMPRES.DAT", 0);  // the company is record 0
        e.Bloco(&empresa, sizeof empresa);
        ok = e.Fecha() && ok;
        REG_QH_FILIAL filial{};
        filial.PonteiroVelmoFilial = 1;
        Texto(filial.Codigo, "001");
        Texto(filial.RazaoSocial, "BENCH COMERCIO LTDA");
        Texto(filial.CnpjCpf, "12.345.678/0001-95");
        Texto(filial.InscricaoEstadual, "111.222.333.444");
        Texto(filial.InscricaoMunicipal, "1234567");
        Texto(filial.Estado, "SP");
        filial.TipoPessoa = 'J';
        Carimba(&filial);
        // Unlike the company, the branch file has a header, so this branch is record 1, the number
        // the coupons and maps store in PonteiroFilial.
        Escritor f(pasta + "/QHFILIAL.DAT", sizeof filial);
        f.Escreve(&filial);
        ok = f.Fecha() && ok;
        REG_QH_UNIDADE_MEDIDA unidade{};
        unidade.PonteiroVelmoUnidadeMedida = 1;
        Texto(unidade.Codigo, "UN");
        Texto(unidade.Descricao, "UNIDADE");
        unidade.CasasDecimais = 3;
        unidade.TipoProdutoServico = 'P';
        Carimba(&unidade);
        Escritor u(pasta + "/QHMEDIDA.DAT", sizeof unidade);
        u.Escreve(&unidade);
        ok = u.Fecha() && ok;
        // Branch 1's stock was last updated by printer 1.
        uint32_t controle[6] = {1, 1, 1, Dia(0), 80000, 1};
        Escritor c(pasta + "/QHCTRES.DAT", sizeof controle);
        c.Escreve(controle);
        ok = c.Fecha() && ok;
    }
    ev::EmissorECF ecf;
    ecf.velmo = ecf.filial = 1;
    ecf.codigo = "ECF001";
    ecf.marca = "BENCH";
    ecf.serie = CConstrutorBaseBench::kSerie;
    // The code "01" and the rate have to agree with what CompletaItem puts in the items and with
    // the totaliser of the daily map.
    ecf.aliquotas = {{kAliquota, "01"}};
    ev::GravaEmissoresECF(pasta, {ecf});
    ev::GravaUsuarios(pasta, {{1, "CAIXA", "CAIXA BENCH", {1}, 0, 0, ""}});
    Escritor senhas(pasta + "/QHUSUHSH.DAT", 64);  // the user group opens it too
    ok = senhas.Fecha() && ok;
    // The ids 1 and 2 and the kinds 1 and 8 are repeated by the coupon payments in Constroi, so
    // both places change together.
    ev::GravaFormasPagto(pasta, {{1, "01", "Dinheiro", 1, 0}, {2, "02", "Cartao", 8, 0}});
    ev::GravaCondicoesPagto(pasta, {{1, 0, "01", "A VISTA", {{1000000, 0}}, 0}});
    ev::Produtos produtos;
    ev::TabelaPreco tabela{1, 0, "01", "VAREJO", 'P', 0, 0, {}};
    // One number serves as product, key, code and price entry, so item n of a coupon can point to
    // key n without a lookup. Product 3 costs 30000 (3.00) here, in the price table and in
    // CompletaItem.
    for (uint32_t i = 1; i <= kItens; ++i) {
        ev::Produto p;
        p.valor = kPreco * i;
        p.velmo = i;
        p.unidade = 1;
        p.codigoVelmo = "BENCH" + std::to_string(i);
        p.nome = "PRODUTO BENCH " + std::to_string(i);
        ev::Icms icms;
        icms.aliquota = kAliquota;
        icms.cst = "000";
        icms.situacao = 'T';
        p.icms = {icms};
        produtos.produtos.push_back(p);
        ev::Chave chave;
        chave.produto = chave.velmo = i;
        produtos.chaves.push_back(chave);
        produtos.codigos.push_back({i, "B" + std::to_string(i), 1});
        ev::ItemPreco item;
        item.preco = kPreco * i;
        item.chave = item.produtoVelmo = i;
        tabela.itens.push_back(item);
    }
    ev::GravaProdutos(pasta, produtos);
    ev::GravaTabelasPreco(pasta, {tabela});
    // Has to follow the writers above, because it reads their files back and rewrites them; it
    // stands before ok so that it runs even after a failure.
    return ComoOSistemaGrava(pasta) && ok;
}

// Totals of the coupon of a day's index c: items 1 to 5 of one unit each
// (1.00 to 5.00), 15.00 in all, paid in cash or, every other coupon, half
// in cash and half by card.
constexpr int64_t kTotalCupom = kPreco * kItens * (kItens + 1) / 2;
// Coupons count from 1, so the first is paid in cash alone and the second in two halves of 75000
// out of the total of 150000.
uint32_t FormasDoCupom(uint64_t c) { return c % 2 == 0 ? kFormas : 1; }

// The coupon records as the coupon check accepts them: values, dates and
// times, user 1, five items, one payment of one or two forms, mirror lines
// and client data, the COO and CCF of the printer's counters.
void CompletaCupom(REG_QH_CUPOM* cupom) {
    cupom->VlrTotalItens.int64 = cupom->VlrTotalAPagar.int64 = kTotalCupom;
    cupom->VlrTotalRecebido.int64 = kTotalCupom;
    // The caller sets DataMovimentacao beforehand; the other two dates are copied from it.
    cupom->DataEmissao = cupom->DataGravacao = cupom->DataMovimentacao;
    cupom->HoraEmissao = cupom->HoraGravacao = 101500;
    cupom->PonteiroUsuario = 1;
    cupom->QuantidadeItem = cupom->QuantidadeItemEspelho = kItens;
    cupom->QuantidadePagamento = 1;
    cupom->Situacao = 1;
    cupom->TipoOrigem = 1;
}

// numero is both the line in the coupon and the product key, so it has to lie between 1 and
// kItens.
void CompletaItem(REG_QH_CUPOM_ITEM* item, uint32_t numero) {
    item->Quantidade.int64 = 10000;
    // With a quantity of one unit, the unit price and both totals are equal. The five items give
    // 10000 + 20000 + 30000 + 40000 + 50000 = 150000, which is kTotalCupom.
    item->VlrUnitario.int64 = item->VlrTotalItem.int64 = item->VlrFinalItem.int64 = kPreco * numero;
    item->Aliquota.int64 = kAliquota;
    item->NumeroItem = numero;
    item->PonteiroProdutoServicoChave = numero;
    std::memcpy(item->CodigoAliquota, "01", 2);
    item->SituacaoItem = 1;
    item->TipoProdutoServico = 'P';
    item->CasasDecimaisValorUnitario = 2;
    item->IndicadorIAT = 'A';
    item->SituacaoTributaria = 'T';
}

void CompletaCliente(REG_QH_CUPOM_DADOS_CLIENTE* cliente) {
    // Copies the digits without a terminator, so the rest of the field relies on the caller having
    // zeroed the record.
    std::memcpy(cliente->CpfCnpj, "12345678909", 11);
    std::memcpy(cliente->UF, "SP", 2);
    cliente->TipoPessoa = 'F';
}

// A COO-log record of the printer, stamped.
REG_QH_LOG_COO Log(uint32_t dia, uint32_t coo, uint32_t ccf, uint16_t tipo, uint32_t hora) {
    // Fields not set below, such as NumeroGRG, stay zero. The record returns already stamped, so a
    // caller that changes one has to stamp it again.
    REG_QH_LOG_COO log{};
    log.NumeroCOO = coo;
    log.NumeroCCF = ccf;
    log.DataMovimentacao = log.DataRegistro = dia;
    log.HoraRegistro = hora;
    log.PonteiroECF = 1;
    log.TipoOperacao = tipo;
    Texto(log.NumeroSerial, CConstrutorBaseBench::kSerie);
    Carimba(&log);
    return log;
}

// The day's other coupon files, header only, and its text file (signature
// only): the coupon buffer opens a day's fourteen files together.
bool OutrosArquivosCupom(const std::string& pasta, const std::string& sufixo) {
    // These five, the text file and the eight coupon files that Constroi fills itself make up the
    // fourteen.
    const std::pair<const char*, size_t> tipos[] = {
        {"QHCXIL", sizeof(REG_QH_CUPOM_ITEM_LOTE)},
        {"QHCXMC", sizeof(REG_QH_CUPOM_MOVIMENTO_CAIXA)},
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
    // The signature is two bytes, without the string's terminator.
    ok = std::fwrite("ZV", 2, 1, texto) == 1 && ok;
    return std::fclose(texto) == 0 && ok;
}

}  // namespace

// dias may go up to 30, since Dia does not pass the end of the month. With 0 days the loop is
// skipped, and the result is true only if no coupons were asked for.
bool CConstrutorBaseBench::Constroi(const std::string& pasta, uint64_t cupons, uint32_t dias) {
    namespace fs = std::filesystem;
    fs::create_directories(pasta);
    bool ok = Cadastros(pasta);
    // One file for the whole run, open across the days; the month in its name has to match
    // kPrimeiroDia.
    Escritor integracao(pasta + "/QHITG202611.DAT", sizeof(REG_QH_INTEGRACAO_VELMO));
    uint64_t feito = 0;
    uint32_t coo = 0, ccf = 0;  // the printer's counters run over the month
    for (uint32_t d = 0; d < dias; ++d) {
        const uint32_t dia = Dia(d);
        // The remainder goes to the first days, one coupon each: 100 coupons over 30 days give 4
        // on the first 10 days and 3 on the other 20, which is 100 again.
        const uint64_t doDia = cupons / dias + (d < cupons % dias ? 1 : 0);
        const std::string sufixo = std::to_string(dia) + ".DAT";
        Escritor cf(pasta + "/QHCXCF" + sufixo, sizeof(REG_QH_CUPOM));
        Escritor it(pasta + "/QHCXIT" + sufixo, sizeof(REG_QH_CUPOM_ITEM));
        Escritor pg(pasta + "/QHCXPG" + sufixo, sizeof(REG_QH_CUPOM_PAGAMENTO));
        Escritor fp(pasta + "/QHCXFP" + sufixo, sizeof(REG_QH_CUPOM_FORMA_PAGAMENTO));
        Escritor pc(pasta + "/QHCXPC" + sufixo, sizeof(REG_QH_CUPOM_PARCELA));
        Escritor ip(pasta + "/QHCXIP" + sufixo, sizeof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO));
        Escritor cl(pasta + "/QHCXCL" + sufixo, sizeof(REG_QH_CUPOM_DADOS_CLIENTE));
        Escritor es(pasta + "/QHCXES" + sufixo, sizeof(REG_QH_CUPOM_ESPELHO));
        Escritor log(pasta + "/QHCOO" + sufixo, sizeof(REG_QH_LOG_COO));
        // The opening takes the day's first COO. With 100 coupons on the first day the opening is
        // 1, the coupons 2 to 101, the report 102 and the Z 103; the CCF counts coupons alone and
        // ends at 100.
        const uint32_t cooInicial = coo + 1;
        REG_QH_LOG_COO abertura = Log(dia, ++coo, ccf, 1, 80000);
        log.Escreve(&abertura);
        // Record numbers of the next item and the next payment form in the day's files. They
        // restart at 1 daily because the files do, with record 0 as the header.
        uint32_t item = 1, forma = 1;
        for (uint64_t c = 1; c <= doDia; ++c) {
            REG_QH_CUPOM cupom{};
            cupom.DataMovimentacao = dia;
            cupom.PonteiroFilial = 1;
            cupom.PonteiroEmissorECF = 1;
            cupom.NumeroCOO = ++coo;
            cupom.NumeroCCF = ++ccf;
            // Item and mirror records are written in step, so one number serves both: the first
            // coupon points to record 1, the second to 6.
            cupom.PonteiroItem = cupom.PonteiroItemEspelho = item;
            // A coupon has one payment and one client record, so both stand at the coupon's own
            // position in the day.
            cupom.PonteiroPagamento = cupom.PonteiroDadosCliente = static_cast<uint32_t>(c);
            CompletaCupom(&cupom);
            Carimba(&cupom);
            cf.Escreve(&cupom);
            for (uint32_t n = 1; n <= kItens; ++n, ++item) {
                REG_QH_CUPOM_ITEM registro{};
                CompletaItem(&registro, n);
                Carimba(&registro);
                it.Escreve(&registro);
                REG_QH_CUPOM_ESPELHO espelho{};
                // The index counts from 0, while NumeroItem in the item record counts from 1.
                espelho.IndiceItem = n - 1;
                espelho.TipoMovimentacao = 1;
                es.Escreve(&espelho);
            }
            const uint32_t formas = FormasDoCupom(c);
            REG_QH_CUPOM_PAGAMENTO pagamento{};
            pagamento.VlrAPagar.int64 = pagamento.VlrTotalAPagar.int64 = kTotalCupom;
            pagamento.PonteiroCondicaoPagamento = 1;
            // Forms and instalments are also written in step and share the number. The first
            // coupon uses record 1, the second 2 and 3, the third starts at 4.
            pagamento.PonteiroListaFormaPagamento = pagamento.PonteiroParcela = forma;
            pagamento.QuantidadeFormaPagamento = pagamento.QuantidadeParcela = formas;
            pg.Escreve(&pagamento);
            // Each form pays its own cash instalment of the payment.
            for (uint32_t f = 1; f <= formas; ++f, ++forma) {
                // The division has to be exact, or the parts would not add up to the amount due:
                // 150000 / 2 is 75000.
                const int64_t valor = kTotalCupom / formas;
                REG_QH_CUPOM_FORMA_PAGAMENTO registro{};
                registro.VlrAPagar.int64 = registro.VlrPago.int64 = valor;
                registro.PonteiroFormaPagamento = f;
                registro.PonteiroIndiceParcela = forma;
                registro.QuantidadeIndiceParcela = 1;
                registro.TipoPagamento = f == 1 ? 1 : 8;
                fp.Escreve(&registro);
                REG_QH_CUPOM_PARCELA parcela{};
                parcela.VlrParcela.int64 = parcela.VlrRecebido.int64 = valor;
                parcela.DataVencimento = dia;
                parcela.NroParcela = f;
                pc.Escreve(&parcela);
                REG_QH_CUPOM_INDICE_PARCELA_PAGTO indice{};
                indice.VlrRecebidoParcela.int64 = valor;
                // Position within this payment's instalments, from 0; PonteiroIndiceParcela above
                // is a record number in the day's file instead.
                indice.IndiceParcela = f - 1;
                ip.Escreve(&indice);
            }
            REG_QH_CUPOM_DADOS_CLIENTE cliente{};
            CompletaCliente(&cliente);
            cl.Escreve(&cliente);
            // Repeats the coupon's own COO and CCF, so neither counter moves here.
            REG_QH_LOG_COO fim = Log(dia, coo, ccf, 11, 101500);
            log.Escreve(&fim);
        }
        // A management report and the Z end the day.
        REG_QH_LOG_COO relatorio = Log(dia, ++coo, ccf, 25, 215000);
        relatorio.NumeroGRG = d + 1;
        // Log stamped the record before NumeroGRG was filled in, so the digest is taken again.
        Carimba(&relatorio);
        log.Escreve(&relatorio);
        const uint32_t cooZ = ++coo;
        REG_QH_LOG_COO fechamento = Log(dia, cooZ, ccf, 13, 220000);
        log.Escreve(&fechamento);
        // Added before the map is built, because its grand total includes the day being closed.
        feito += doDia;
        ok = OutrosArquivosCupom(pasta, sufixo) && ok;
        // The chain stops at the first failure; files it did not reach are closed by their
        // destructors at the end of the day's pass.
        ok = cf.Fecha() && it.Fecha() && pg.Fecha() && fp.Fecha() && pc.Fecha() && ip.Fecha() &&
             cl.Fecha() && es.Fecha() && log.Fecha() && ok;
        // The day's Z: the sales in the printer's rate "01", one counter.
        const int64_t venda = kTotalCupom * static_cast<int64_t>(doDia);
        REG_QH_MAPA_RESUMO mapa{};
        mapa.VendaBruta.int64 = mapa.VendaLiquida.int64 = venda;
        // Runs on from day to day: with 100 coupons a day, the second day has sales of 15000000
        // and a grand total of 30000000.
        mapa.TotalizadorGeral.int64 = kTotalCupom * static_cast<int64_t>(feito);
        mapa.ChaveCompostaIntegracao =
            CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, kModuloMapaResumo, dia, 1);
        // The totaliser and counter files hold one record a day after their header, so both
        // pointers are 1.
        mapa.PonteiroTotalizadorICMS = 1;
        mapa.QuantidadeTotalizadorICMS = 1;
        mapa.PonteiroContador = 1;
        mapa.QuantidadeContador = 1;
        mapa.PonteiroECF = mapa.PonteiroFilial = 1;
        mapa.DataMovimentacao = mapa.DataEmissao = dia;
        mapa.HoraEmissao = 220000;
        mapa.CRO = 1;
        mapa.CRZ = d + 1;
        mapa.COOCupomInicial = cooInicial;
        mapa.COOCupomFinal = mapa.COOReducaoZ = cooZ;
        Carimba(&mapa);
        Escritor cab(pasta + "/QHMRCAB" + sufixo, sizeof mapa);
        cab.Escreve(&mapa);
        REG_QH_MAPA_RESUMO_TOTALIZADOR tot{};
        tot.Valor.int64 = venda;
        tot.Aliquota.int64 = kAliquota;
        tot.Sequencia = 1;
        tot.Tipo = 6;  // an ICMS rate
        Escritor t(pasta + "/QHMRTOT" + sufixo, sizeof tot);
        t.Escreve(&tot);
        REG_QH_MAPA_RESUMO_CONTADOR con{};
        con.Valor = cooZ;
        con.Tipo = 1;
        Escritor k(pasta + "/QHMRCON" + sufixo, sizeof con);
        k.Escreve(&con);
        REG_QH_MAPA_RESUMO_IMPRESSAO imp{};
        imp.PonteiroFilial = 1;
        Escritor i(pasta + "/QHMRIMP" + sufixo, sizeof imp);
        i.Escreve(&imp);
        ok = cab.Fecha() && t.Fecha() && k.Fecha() && i.Fecha() && ok;
        REG_QH_INTEGRACAO_VELMO r{};
        // The same key as the day's map, which ties the integration record to it.
        r.ChaveCompostaECF = mapa.ChaveCompostaIntegracao;
        r.DataIntegracao = dia;
        r.HoraIntegracao = 230000;
        integracao.Escreve(&r);
    }
    ok = integracao.Fecha() && ok;
    return ok && feito == cupons;
}

bool CConstrutorBaseBench::RegistraEmpresa(const std::string& raiz, const std::string& pasta) {
    const std::string base = raiz + "/velmo.db";
    const std::string erp = velmo_erp::kChaveVelmo;
    // The settings are written in turn and the first failure ends the attempt, before the database
    // is touched.
    if (!Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", raiz) ||
        !Registro::GravaTexto(Colmeia::Maquina,
                              std::string("Software\\ZV Revevuvo\\Empresas\\") + kEmpresa, "QH",
                              pasta) ||
        !Registro::GravaTexto(Colmeia::Maquina, erp, "Path", std::string(VB_VBINTEGRA_DIR) + "/") ||
        !Registro::GravaTexto(Colmeia::Maquina, erp, "BaseDados", base) ||
        !Registro::GravaNumero(Colmeia::Maquina, erp, "TempoEsperaBase", 0)) {
        return false;
    }
    // An old database is dropped so that the schema and the fixed ids below go into an empty one;
    // a missing file is no error here.
    std::filesystem::remove(base);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(base.c_str(), &db) == SQLITE_OK && velmo_erp::CriaEsquema(db) &&
              sqlite3_exec(db,
                           "INSERT INTO empresas VALUES (1, 'BENCH', 'BENCH COMERCIO LTDA');"
                           "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj, uf) "
                           "VALUES (1, 1, '001', 'BENCH COMERCIO LTDA', '12345678000195', 'SP');"
                           "INSERT INTO usuarios (id, empresa_id, apelido, nome, senha) "
                           "VALUES (1, 1, 'CAIXA', 'CAIXA BENCH', '');",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    // The close comes first in the expression so that the handle is released even when an earlier
    // step failed.
    return sqlite3_close(db) == SQLITE_OK && ok;
}

std::vector<std::string> CConstrutorBaseBench::Arquivos(const std::string& pasta) {
    std::vector<std::string> arquivos;
    // Subfolders are not entered, and the order of the names is unspecified.
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        if (e.is_regular_file()) arquivos.push_back(e.path().string());
    return arquivos;
}

int CConstrutorBaseBench::ExecutaComServidor(const char* nome, uint64_t cupons, int (*serve)(int),
                                             int (*mede)()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string raiz = std::string(tmp ? tmp : "/tmp") + "/" + nome + ".XXXXXX";
    // mkdtemp replaces the X's inside the string itself, so raiz holds the real folder name from
    // here on.
    if (::mkdtemp(raiz.data()) == nullptr) return 1;
    const std::string pasta = raiz + "/empresa";
    // Set before the registration, which writes there, and before the forks, so that both children
    // inherit it.
    setenv("VB_REGISTRY", (raiz + "/registro").c_str(), 1);
    if (!RegistraEmpresa(raiz, pasta) || !Constroi(pasta, cupons, 30)) {
        std::fprintf(stderr, "%s: the base could not be written\n", nome);
        std::filesystem::remove_all(raiz);
        return 1;
    }
    ::sync();
    int canal[2];
    if (::pipe(canal) != 0) return 1;
    const pid_t servidor = ::fork();
    if (servidor == 0) {
        ::close(canal[0]);
        // _exit leaves without running the exit handlers and without flushing stdio buffers copied
        // from the parent.
        _exit(serve(canal[1]));
    }
    ::close(canal[1]);
    char sinal = 0;
    int resultado = 1;
    // Waits for the server's byte. The parent has closed its own write end, so a server that ends
    // early makes read return 0 instead of blocking.
    if (::read(canal[0], &sinal, 1) == 1) {
        const pid_t filho = ::fork();
        if (filho == 0) _exit(mede());
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        // A measurement ended by a signal has no exit status and counts as 1.
        resultado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 1;
    } else {
        std::fprintf(stderr, "%s: the server did not start\n", nome);
    }
    ::kill(servidor, SIGKILL);
    ::waitpid(servidor, nullptr, 0);
    std::filesystem::remove_all(raiz);
    return resultado;
}
