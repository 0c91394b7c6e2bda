/*
 * Turns a coupon into an authorised NF-e in the local SQLite base and reads it back later.
 * RegistraNotaNFe looks up the branch and the clock, opens a transaction, takes the next number,
 * builds the access key and the protocol, has DanfePDF lay out the printed form, and stores the
 * invoice, its PDF and two status messages. A step that fails inside the transaction undoes the
 * whole invoice. LeNFe later fetches the PDF and the messages by invoice id. The protocol is
 * composed here from local values, not received from a service. The helpers share no state beyond
 * the database handle passed to them.
 */
#include "simuladores/erp/NotaNFeVelmo.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "simuladores/erp/PaginaPDF.h"
#include "simuladores/erp/ValoresImpressos.h"
#include "vbnucleo/base/JanelaDatas.h"

namespace velmo_erp {

namespace {

// The same series goes into the access key, the printed form and the notas_fiscais row, which must
// agree.
constexpr int kSerie = 1;
// DanfePDF prints this type as the fixed text "1 - Normal", so a change here needs that label
// changed too.
constexpr int kTipoEmissaoNormal = 1;
constexpr uint16_t kStatusEnviado = 2;
constexpr uint16_t kStatusAutorizado = 3;

// Keeps only the digits, so a punctuated "12.345.678/0001-95" becomes "12345678000195".
std::string Digitos(const std::string& texto) {
    std::string d;
    for (char c : texto)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// The width is a minimum: Zeros(7, 3) gives "007" but Zeros(1234, 3) gives "1234". Callers that
// need a fixed width must reduce the value first, as ChaveAcessoNFe does with its remainders.
std::string Zeros(uint64_t valor, int largura) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%0*llu", largura, static_cast<unsigned long long>(valor));
    return texto;
}

// The NF-e's modulo-11 check digit: weights 2 to 9 from the right; a rest
// of 0 or 1 gives 0.
int DigitoModulo11(const std::string& numero) {
    // For "123" the sum is 3*2 + 2*3 + 1*4 = 16, the rest is 5 and the digit is 6. After weight 9
    // the cycle starts again at 2. The input must hold digits only, since each character is used
    // as its distance from '0'.
    int soma = 0, peso = 2;
    for (auto i = numero.rbegin(); i != numero.rend(); ++i) {
        soma += (*i - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// "YYYY-MM-DD" and the seconds of the day now, by the local clock.
struct Agora {
    std::string data;
    // hhmmss holds the clock's digits as one decimal number: 14:05:09 is 140509, and 09:05:03 is
    // 90503 because the cast to INTEGER drops the leading zero.
    int ano = 0, mes = 0, dia = 0, hhmmss = 0;
};

// Date and time come from one SELECT, for which SQLite uses a single "now", so they cannot fall on
// two sides of midnight. False means the row or one of the date's three parts could not be read.
bool LeAgora(sqlite3* db, Agora* agora) {
    Comando c(db,
              "SELECT date('now', 'localtime'), CAST(strftime('%H%M%S', 'now', 'localtime') AS "
              "INTEGER)");
    if (c.Passo() != SQLITE_ROW) return false;
    agora->data = c.Texto(0);
    agora->hhmmss = static_cast<int>(c.Inteiro(1));
    return std::sscanf(agora->data.c_str(), "%4d-%2d-%2d", &agora->ano, &agora->mes, &agora->dia) ==
           3;
}

// The length is a bound, not a promise: the text stops at its first zero byte, or after n bytes
// when the field is full and has no terminator. A null pointer gives an empty text.
std::string Campo(const char* texto, std::size_t n) {
    return texto ? std::string(texto, strnlen(texto, n)) : std::string();
}

// The code, unit and quantity decimals of an ERP product.
struct ProdutoImpresso {
    std::string codigo, nome, unidade;
    int casasQuantidade = 3;
};

// The LEFT JOIN keeps a product that has no unit, which then prints an empty unit and three
// decimals. An unknown id gives empty texts and the same three decimals, so the item still appears
// on the form.
ProdutoImpresso LeProduto(sqlite3* db, uint32_t id) {
    ProdutoImpresso p;
    Comando c(db,
              "SELECT p.codigo, p.nome, IFNULL(u.codigo, ''), IFNULL(u.casas_decimais, 3) "
              "FROM produtos p LEFT JOIN unidades u ON u.id = p.unidade_id WHERE p.id = ?");
    c.Liga(1, id);
    if (c.Passo() == SQLITE_ROW) {
        p.codigo = c.Texto(0);
        p.nome = c.Texto(1);
        p.unidade = c.Texto(2);
        p.casasQuantidade = static_cast<int>(c.Inteiro(3));
    }
    return p;
}

// "street, number complement", as the coupon's tape prints the address.
std::string Logradouro(std::string endereco, int64_t numero, const std::string& complemento) {
    if (numero != 0) endereco += ", " + std::to_string(numero);
    if (!complemento.empty()) endereco += " " + complemento;
    return endereco;
}

// The recipient: the coupon's own client data, else the ERP's client.
std::vector<std::string> Destinatario(sqlite3* db, const REG_VQ_CUPOM_V03& cupom) {
    std::vector<std::string> linhas = {"DESTINATARIO"};
    // Client data on the coupon takes precedence over the registered client, and only the first
    // entry is printed.
    if (cupom.QuantidadeClientes > 0 && cupom.Clientes != nullptr) {
        const REG_VQ_CUPOM_DADOS_CLIENTE_V03& c = cupom.Clientes[0];
        linhas.push_back("Nome: " + Campo(c.NomeCliente, c.TamanhoNomeCliente));
        linhas.push_back("CNPJ/CPF: " + Campo(c.CpfCnpj, sizeof c.CpfCnpj));
        const std::string endereco =
            Logradouro(Campo(c.EnderecoCliente, c.TamanhoEnderecoCliente), c.Numero,
                       Campo(c.ComplementoCliente, c.TamanhoComplementoCliente));
        linhas.push_back("Endereco: " + endereco + " - " +
                         Campo(c.BairroCliente, c.TamanhoBairroCliente) + " - " +
                         Campo(c.MunicipioCliente, c.TamanhoMunicipioCliente) + "/" +
                         Campo(c.UF, sizeof c.UF));
        return linhas;
    }
    Comando c(db,
              "SELECT nome, cnpj_cpf, endereco, bairro, cidade, uf, IFNULL(numero, 0), "
              "IFNULL(complemento, '') FROM clientes WHERE id = ?");
    c.Liga(1, cupom.PonteiroVelmoCliente);
    // A client pointer of 0 means no client was named. An id missing from clientes ends in the
    // same line, so the form always has a recipient block.
    if (cupom.PonteiroVelmoCliente == 0 || c.Passo() != SQLITE_ROW) {
        linhas.push_back("Nome: Consumidor nao identificado");
        return linhas;
    }
    linhas.push_back("Nome: " + c.Texto(0));
    linhas.push_back("CNPJ/CPF: " + c.Texto(1));
    linhas.push_back("Endereco: " + Logradouro(c.Texto(2), c.Inteiro(6), c.Texto(7)) + " - " +
                     c.Texto(3) + " - " + c.Texto(4) + "/" + c.Texto(5));
    return linhas;
}

// Builds the form as a list of text lines that DocumentoPDF turns into the file's bytes. The
// product total and the invoice total are printed as the coupon brings them, while the tax totals
// are summed here from the items that are not cancelled.
std::string DanfePDF(sqlite3* db, const REG_VQ_CUPOM_V03& cupom, const std::string& razaoSocial,
                     const std::string& cnpj, uint32_t numero, const std::string& chave,
                     const std::string& protocolo, const std::string& data) {
    // Plain ASCII labels: the page's texts are Windows-1252 bytes.
    std::vector<std::string> linhas = {
        "DANFE - Documento Auxiliar da Nota Fiscal Eletronica",
        "Emitente: " + razaoSocial + "  CNPJ " + cnpj,
        "NF-e numero " + Zeros(numero, 9) + "  Serie " + std::to_string(kSerie),
        "Chave de acesso: " + chave,
        "Protocolo de autorizacao: " + protocolo,
        "Emissao: " + data,
        "Tipo de emissao: 1 - Normal",
        ""};
    for (std::string& l : Destinatario(db, cupom)) linhas.push_back(std::move(l));
    linhas.push_back("");
    linhas.push_back("PRODUTOS");
    int64_t baseICMS = 0, icms = 0, ipi = 0, pis = 0, cofins = 0;
    for (uint32_t i = 0; i < cupom.QuantidadeItens && cupom.Itens != nullptr; ++i) {
        const REG_VQ_CUPOM_ITEM_V03& item = cupom.Itens[i];
        if (item.Cancelado) continue;  // not part of the invoice
        const ProdutoImpresso p = LeProduto(db, item.PonteiroVelmoProdutoServico);
        // A coupon item that states no decimals for its unit value is printed with two.
        const int casasUnitario =
            item.CasasDecimaisValorUnitario > 0 ? item.CasasDecimaisValorUnitario : 2;
        linhas.push_back(Zeros(item.NumeroItem, 3) + " " + Coluna(p.codigo, 14) + " " + p.nome);
        linhas.push_back("    Qtde " + ValorImpresso(item.Valores[0], p.casasQuantidade) + " " +
                         p.unidade + "  Vl. unit. " + ValorImpresso(item.Valores[1], casasUnitario) +
                         "  Desconto " + ValorImpresso(item.Valores[7]) + "  Total " +
                         ValorImpresso(item.Valores[11]));
        linhas.push_back("    CFOP " + Campo(item.CodigoCFOP, sizeof item.CodigoCFOP) + "  CST " +
                         Campo(item.CodigoSituacaoTributaria, sizeof item.CodigoSituacaoTributaria) +
                         "  ICMS " + ValorImpresso(item.Impostos[0]) + "% " +
                         ValorImpresso(item.Impostos[1]) + "  IPI " +
                         ValorImpresso(item.Impostos[2]) + "  PIS " +
                         ValorImpresso(item.Impostos[3]) + "  COFINS " +
                         ValorImpresso(item.Impostos[4]));
        // The item's total enters the ICMS base only when the item carries an ICMS amount. With
        // one item of 100 taxed at 18 and another of 50 with no ICMS, the base is 100 and the tax
        // 18.
        if (item.Impostos[1] != 0) baseICMS += item.Valores[11];
        icms += item.Impostos[1];
        ipi += item.Impostos[2];
        pis += item.Impostos[3];
        cofins += item.Impostos[4];
    }
    // Each printed figure merges several coupon fields: three discounts here and two surcharges
    // below.
    const int64_t descontos = cupom.VlrDescontoEspecial + cupom.Valores[0] + cupom.Valores[2];
    const int64_t acrescimos = cupom.Valores[1] + cupom.Valores[3];
    linhas.insert(linhas.end(),
                  {"", "TOTAIS", "Valor dos produtos: " + ValorImpresso(cupom.Valores[4]),
                   "Descontos: " + ValorImpresso(descontos),
                   "Acrescimos: " + ValorImpresso(acrescimos),
                   "Base de calculo do ICMS: " + ValorImpresso(baseICMS),
                   "Valor do ICMS: " + ValorImpresso(icms), "Valor do IPI: " + ValorImpresso(ipi),
                   "Valor do PIS: " + ValorImpresso(pis),
                   "Valor da COFINS: " + ValorImpresso(cofins),
                   "Valor total da nota: " + ValorImpresso(cupom.Valores[5])});
    // The heading waits for the first payment that is not cancelled, so a coupon without one gets
    // no empty PAGAMENTO section. The flag lives outside both loops because the forms are nested
    // inside the payments.
    bool cabecalho = false;
    for (uint32_t i = 0; i < cupom.QuantidadePagamentos && cupom.Pagamentos != nullptr; ++i) {
        const REG_VQ_CUPOM_PAGAMENTO_V03& pagamento = cupom.Pagamentos[i];
        for (uint32_t f = 0; f < pagamento.QuantidadeFormas && pagamento.Formas != nullptr; ++f) {
            const REG_VQ_CUPOM_FORMA_PAGAMENTO_V03& forma = pagamento.Formas[f];
            if (forma.PagamentoCancelado) continue;
            if (!cabecalho) linhas.insert(linhas.end(), {"", "PAGAMENTO"});
            cabecalho = true;
            Comando c(db, "SELECT descricao FROM formas_pagamento WHERE id = ?");
            c.Liga(1, forma.PonteiroVelmoFormaPagto);
            // A payment form missing from the table is still listed, by its id, so that its paid
            // amount does not vanish from the form.
            const std::string nome = c.Passo() == SQLITE_ROW
                                         ? c.Texto(0)
                                         : "Forma " + std::to_string(forma.PonteiroVelmoFormaPagto);
            linhas.push_back(nome + ": " + ValorImpresso(forma.VlrPago));
        }
    }
    return DocumentoPDF(linhas);
}

// The integers are bound first and the texts after them, whatever the order of the arguments.
// Every statement passed here must therefore place its integer markers before its text markers; a
// column list in another order would store values in the wrong columns. The views need to last
// only for this call, since the statement runs before it returns.
bool Executa(sqlite3* db, const char* sql, std::initializer_list<std::string_view> textos,
             std::initializer_list<int64_t> inteiros) {
    Comando c(db, sql);
    int n = 1;
    for (int64_t v : inteiros) c.Liga(n++, v);
    for (std::string_view t : textos) c.Liga(n++, t);
    return c.Executa();
}

}  // namespace

// Gives the two-digit state code that opens the access key. The match is exact, so lower case or
// an unknown abbreviation gives 0, and the caller has to choose a substitute.
int CodigoUF(const std::string& uf) {
    static const struct {
        const char* sigla;
        int codigo;
    } kUFs[] = {{"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
                {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
                {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
                {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
    for (const auto& u : kUFs)
        if (uf == u.sigla) return u.codigo;
    return 0;
}

// Joins fixed-width parts into 43 digits and adds the check digit, 44 in all. State 35 in May 2024
// starts the key with "352405". The remainders keep each part within its width, because one digit
// too many would shift everything after it.
std::string ChaveAcessoNFe(int codigoUF, int ano, int mes, const std::string& cnpj, int serie,
                           uint32_t numero, int tipoEmissao, uint32_t codigoNumerico) {
    std::string digitos = Digitos(cnpj);
    // A longer number keeps its last 14 digits, and a shorter one is filled with zeros on the left
    // below.
    if (digitos.size() > 14) digitos = digitos.substr(digitos.size() - 14);
    const std::string corpo =
        Zeros(static_cast<uint64_t>(codigoUF % 100), 2) +
        Zeros(static_cast<uint64_t>(ano % 100), 2) + Zeros(static_cast<uint64_t>(mes % 100), 2) +
        std::string(14 - digitos.size(), '0') + digitos + "55" +
        Zeros(static_cast<uint64_t>(serie % 1000), 3) + Zeros(numero % 1000000000u, 9) +
        std::to_string(tipoEmissao % 10) + Zeros(codigoNumerico % 100000000u, 8);
    return corpo + std::to_string(DigitoModulo11(corpo));
}

// Records the invoice of one coupon and answers ERRO_NENHUM only once the commit has succeeded.
// The branch and the clock are read before the transaction starts, so those early returns have
// nothing to undo.
Erro RegistraNotaNFe(Chamada& chamada, const REG_VQ_CUPOM_V03& cupom,
                     const IntegracaoNota& integracao, const std::string& referencia) {
    sqlite3* db = chamada.Db();
    const int64_t empresa = chamada.GetSessao().empresaId;
    Comando filial(db,
                   "SELECT razao_social, cnpj, uf FROM filiais WHERE id = ? AND empresa_id = ?");
    filial.Liga(1, cupom.PonteiroVelmoFilial).Liga(2, empresa);
    // The branch must belong to the session's own company; the id alone is not enough.
    if (filial.Passo() != SQLITE_ROW) return ERRO_FILIAL;
    const std::string razao = filial.Texto(0), cnpj = filial.Texto(1);
    int uf = CodigoUF(filial.Texto(2));
    // A branch with an unknown state is given SP's code, so the key and the protocol never carry
    // 00 as their state.
    if (uf == 0) uf = 35;
    Agora agora;
    if (!LeAgora(db, &agora)) return ERRO_DATA;

    if (const Erro e = chamada.GetBase().Inicia(); e != ERRO_NENHUM) return e;
    // The steps sit in a lambda so that each failure can simply return false and leave the
    // rollback to one place after it.
    const bool ok = [&] {
        if (!Executa(db,
                     "INSERT INTO integracoes (empresa_id, quantidade, tipo, referencia) "
                     "VALUES (?, 1, 'N', ?)",
                     {referencia}, {empresa}))
            return false;
        // Numbers run per branch and start at 1. The INSERT above has already made this connection
        // SQLite's single writer, so no other one can take the same number before the commit.
        Comando proximo(db,
                        "SELECT IFNULL(MAX(numero), 0) + 1 FROM notas_fiscais WHERE filial_id = ?");
        proximo.Liga(1, cupom.PonteiroVelmoFilial);
        if (proximo.Passo() != SQLITE_ROW) return false;
        const auto numero = static_cast<uint32_t>(proximo.Inteiro(0));
        // The id runs across all branches, unlike the number, and it also supplies the protocol's
        // last ten digits.
        Comando id(db, "SELECT IFNULL(MAX(id), 0) + 1 FROM notas_fiscais");
        if (id.Passo() != SQLITE_ROW) return false;
        const int64_t notaId = id.Inteiro(0);
        // The numeric code only has to differ between invoices of one key.
        const uint32_t codigo = (integracao.posicao * 7919u + numero * 104729u) % 100000000u;
        const std::string chave = ChaveAcessoNFe(uf, agora.ano, agora.mes, cnpj, kSerie, numero,
                                                 kTipoEmissaoNormal, codigo);
        // Kind 1, the state, the year and a sequence: 15 digits.
        const std::string protocolo = "1" + Zeros(static_cast<uint64_t>(uf), 2) +
                                      Zeros(static_cast<uint64_t>(agora.ano % 100), 2) +
                                      Zeros(static_cast<uint64_t>(notaId), 10);
        // The form prints the number, the key and the protocol, so it can only be built once all
        // three are settled.
        const std::string pdf =
            DanfePDF(db, cupom, razao, cnpj, numero, chave, protocolo, agora.data);
        if (!Executa(db,
                     "INSERT INTO notas_fiscais (id, filial_id, cliente_id, numero, serie, modelo, "
                     "chave_nfe, protocolo, data_emissao, data_saida, eh_nfe) "
                     "VALUES (?, ?, ?, ?, ?, '55', ?, ?, ?, ?, 1)",
                     {std::to_string(kSerie), chave, protocolo, agora.data, agora.data},
                     {notaId, cupom.PonteiroVelmoFilial, cupom.PonteiroVelmoCliente, numero}))
            return false;
        Comando nfe(db,
                    "INSERT INTO nota_nfe (nota_id, posicao_velmo, mes_ano_velmo, operacao_velmo, "
                    "tipo_emissao, danfe) VALUES (?, ?, ?, ?, ?, ?)");
        // Only the low byte of the operation is stored. The PDF is bound with its explicit size
        // because its bytes may include zeros.
        nfe.Liga(1, notaId)
            .Liga(2, integracao.posicao)
            .Liga(3, integracao.mesAno)
            .Liga(4, integracao.operacao & 0xFF)
            .Liga(5, kTipoEmissaoNormal)
            .LigaBytes(6, pdf.data(), static_cast<int>(pdf.size()));
        if (!nfe.Executa()) return false;
        const struct {
            uint16_t status;
            const char* descricao;
            std::string comentario;
        } mensagens[] = {
            {kStatusEnviado, "Lote enviado", "Lote recebido pela SEFAZ"},
            {kStatusAutorizado, "Autorizado o uso da NF-e", "Protocolo " + protocolo},
        };
        // Both messages carry the same date and time, so this counter, starting at 1, is what
        // keeps "sent" before "authorised" when LeNFe sorts them.
        int ordem = 0;
        for (const auto& m : mensagens) {
            if (!Executa(db,
                         "INSERT INTO nota_mensagens_nfe (nota_id, ordem, hora, status, data, "
                         "descricao, comentario) VALUES (?, ?, ?, ?, ?, ?, ?)",
                         {agora.data, m.descricao, m.comentario},
                         {notaId, ++ordem, agora.hhmmss, m.status}))
                return false;
        }
        return true;
    }();
    if (!ok) {
        chamada.GetBase().Desfaz();
        return ERRO_GRAVACAO;
    }
    return chamada.GetBase().Confirma();
}

// Returns true even for an invoice with no NF-e row or messages, leaving the defaults in place.
// False means a stored message date could not be read or converted, and nfe may then already hold
// the PDF and the earlier messages.
bool LeNFe(sqlite3* db, int64_t notaId, NFeLida* nfe) {
    *nfe = NFeLida();
    Comando c(db, "SELECT tipo_emissao, danfe FROM nota_nfe WHERE nota_id = ?");
    c.Liga(1, notaId);
    if (c.Passo() == SQLITE_ROW) {
        nfe->tipoEmissao = static_cast<uint8_t>(c.Inteiro(0));
        nfe->danfe = c.Bytes(1);
    }
    Comando m(db,
              "SELECT status, data, hora, descricao, comentario FROM nota_mensagens_nfe "
              "WHERE nota_id = ? ORDER BY ordem");
    m.Liga(1, notaId);
    while (m.Passo() == SQLITE_ROW) {
        REG_VQQH_FT_NFE_MENSAGEM_V01 r{};
        r.Status = static_cast<uint16_t>(m.Inteiro(0));
        int ano = 0, mes = 0, dia = 0;
        const std::string data = m.Texto(1);
        if (std::sscanf(data.c_str(), "%4d-%2d-%2d", &ano, &mes, &dia) != 3) return false;
        // The base keeps the date as text while the record wants a compact day number; a date with
        // no such number ends the read.
        const auto compacto = JanelaDatas::Atual().DiaCompacto(ano, mes, dia);
        if (!compacto) return false;
        r.DataMensagem = *compacto;
        r.HoraMinSegMensagem = static_cast<int32_t>(m.Inteiro(2));
        CopiaTexto(r.Descricao, m.Texto(3));
        CopiaTexto(r.Comentario, m.Texto(4));
        nfe->mensagens.push_back(r);
    }
    return true;
}

}  // namespace velmo_erp
