// Entry points of the stand-in: branches, clients, sellers, payment forms and
// conditions, messages, units, fiscal printers, categories and settings.

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "simuladores/erp/SessaoVelmo.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

// Runs a counted SELECT and fills a new array in the pair, one record per
// row, through preenche(comando, record).
template <class R, class F>
void Preenche(sqlite3* db, REG_VQQH_PAR_LISTA* lista, const char* sqlConta, const char* sql,
              int64_t parametro, F preenche) {
    // The count and the row query both get parametro as their first and only parameter, so their
    // WHERE clauses must select the same rows. Tables read without a company filter still carry
    // "WHERE ? IS NOT NULL" for this bind: their callers pass 0, which is not NULL, so every row
    // passes.
    Comando conta(db, sqlConta);
    conta.Liga(1, parametro);
    conta.Passo();
    const auto n = static_cast<std::size_t>(conta.Inteiro(0));
    // R appears in no argument, so the compiler cannot deduce it and the callers have to name the
    // record type. The array gets its size here, before the first row is read.
    R* array = NovaLista<R>(lista, n);
    Comando c(db, sql);
    c.Liga(1, parametro);
    std::size_t i = 0;
    while (i < n && c.Passo() == SQLITE_ROW) preenche(c, array[i++]);
    // This is the number of rows written, not the number counted. With a count of 5 and only 4
    // rows read, the caller gets 4; with 6 rows, the test on i stops before the sixth, because the
    // array has room for 5.
    lista->Quantidade = static_cast<uint32_t>(i);
}

// The common opening of a list entry point.
#define ABRE_LISTA(sessao, lista, erro)                               \
    if ((lista) == nullptr) return Falha((erro), ERRO_REGISTRO_NULO); \
    (lista)->Quantidade = 0;                                          \
    (lista)->Lista = nullptr;                                         \
    Chamada chamada((sessao), (erro));                                \
    if (!chamada.Ok()) return 0

}  // namespace

// Lists the branches of the session's company in id order. Returns 1 once the list is filled, even
// with no rows, and 0 when the session is refused.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaFiliais_V03(uint32_t* sessao,
                                                          REG_VQQH_PAR_LISTA* lista,
                                                          REG_VQQH_ERRO* erro) {
    // The macro can return from this function, and it declares chamada in this scope for the code
    // below. The pair is emptied before the session check, so a refused call leaves a count of 0
    // and a null list instead of the caller's old values.
    ABRE_LISTA(sessao, lista, erro);
    // The lambda reads the columns by position, from 0 for id to 21 for cfop_servico. A column
    // added in the middle of the SELECT shifts every index after it, so the query and the lambda
    // must change together.
    Preenche<REG_VQQH_FILIAL_V01>(
        chamada.Db(), lista, "SELECT COUNT(*) FROM filiais WHERE empresa_id = ?",
        "SELECT id, codigo, razao_social, nome_fantasia, cnpj, inscricao_estadual, "
        "inscricao_municipal, endereco, numero, bairro, cidade, uf, cep, telefone, email, "
        "municipio_ibge, aliquota_icms, aliquota_iss, cfop_produto, cfop_mercadoria, cfop_st, "
        "cfop_servico FROM filiais WHERE empresa_id = ? ORDER BY id",
        chamada.GetSessao().empresaId, [](const Comando& c, REG_VQQH_FILIAL_V01& f) {
            f.PonteiroFilial = static_cast<uint32_t>(c.Inteiro(0));
            CopiaTexto(f.Codigo, c.Texto(1));
            CopiaTexto(f.RazaoSocial, c.Texto(2));
            CopiaTexto(f.NomeFantasia, c.Texto(3));
            CopiaTexto(f.CnpjCpf, c.Texto(4));
            CopiaTexto(f.InscricaoEstadual, c.Texto(5));
            CopiaTexto(f.InscricaoMunicipal, c.Texto(6));
            CopiaTexto(f.Endereco, c.Texto(7));
            CopiaTexto(f.Numero, c.Texto(8));
            CopiaTexto(f.Bairro, c.Texto(9));
            CopiaTexto(f.Cidade, c.Texto(10));
            CopiaTexto(f.Estado, c.Texto(11));
            CopiaTexto(f.CEP, c.Texto(12));
            CopiaTexto(f.Telefone, c.Texto(13));
            CopiaTexto(f.Email, c.Texto(14));
            // The stand-in numbers a municipality by its IBGE code, as the
            // services' ISS rates name it.
            f.CodigoMunicipioIBGE = static_cast<uint32_t>(c.Inteiro(15));
            // The same number serves as identifier and as IBGE code, so both fields hold one
            // value, as they do in the client records.
            f.PonteiroMunicipio = f.CodigoMunicipioIBGE;
            f.AliquotaICMS = c.Inteiro(16);
            f.AliquotaISS = c.Inteiro(17);
            // The ERP's CFOP identifier is the code's number.
            CopiaTexto(f.CodigoCFOPProduto, c.Texto(18));
            CopiaTexto(f.CodigoCFOPMercadoria, c.Texto(19));
            CopiaTexto(f.CodigoCFOPSubstTributaria, c.Texto(20));
            CopiaTexto(f.CodigoCFOPServico, c.Texto(21));
            // atoi reads the text fields of the record, so the copies above must come first. It
            // stops at the first character that is no digit: "5102" gives 5102, "5.102" would give
            // 5 and an empty text gives 0. A four-digit code fits in the 16 bits of the
            // identifier.
            f.PonteiroCFOPProduto = static_cast<uint16_t>(std::atoi(f.CodigoCFOPProduto));
            f.PonteiroCFOPMercadoria = static_cast<uint16_t>(std::atoi(f.CodigoCFOPMercadoria));
            f.PonteiroCFOPSubstTributaria =
                static_cast<uint16_t>(std::atoi(f.CodigoCFOPSubstTributaria));
            f.PonteiroCFOPServico = static_cast<uint16_t>(std::atoi(f.CodigoCFOPServico));
            // A fixed value with no column behind it: every branch goes out with the letter 'J',
            // one of the two that the clients' tipo_pessoa column holds.
            f.TipoPessoa = 'J';
        });
    return 1;
}

// Uses the list pair for raw bytes: Lista points to the logo and Quantidade is its size in bytes,
// not a number of records. A branch without a logo still returns 1, with the pair left empty.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetLogoFilial_V03(uint32_t* sessao, uint32_t filial,
                                                        REG_VQQH_PAR_LISTA* par,
                                                        REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, par, erro);
    Comando c(chamada.Db(), "SELECT logo FROM filiais WHERE id = ? AND empresa_id = ?");
    // The id and the company are both bound, so a branch of another company fails with the same
    // ERRO_FILIAL as an id that does not exist.
    c.Liga(1, filial).Liga(2, chamada.GetSessao().empresaId);
    if (c.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_FILIAL);
    // The string is only a container here. A logo may hold zero bytes, so the copy below goes by
    // size() and not by a terminator.
    const std::string bytes = c.Bytes(0);
    if (!bytes.empty()) {
        // The local string is gone on return, so the bytes go into a block from VQQH_Aloca that
        // outlives the call.
        par->Lista = VQQH_Aloca(bytes.size());
        std::memcpy(par->Lista, bytes.data(), bytes.size());
        par->Quantidade = static_cast<uint32_t>(bytes.size());
    }
    return 1;
}

namespace {

// Shared by the client list and the single lookup, which append their own WHERE; the space after
// the table name keeps the joined text valid SQL. The column order is a contract with
// PreencheCliente, which reads positions 0 to 16.
constexpr const char* kColunasCliente =
    "SELECT id, codigo, nome, cnpj_cpf, tipo_pessoa, endereco, bairro, cidade, uf, cep, "
    "inscricao_estadual, fone, email, venda_bloqueada, municipio_ibge, numero, complemento "
    "FROM clientes ";

// Fills one client from the current row of a query built on kColunasCliente. The statement must
// already stand on a row, since nothing here steps it.
void PreencheCliente(const Comando& c, REG_VQQH_CLIENTE_V01& r) {
    r.PonteiroCliente = static_cast<uint32_t>(c.Inteiro(0));
    CopiaTexto(r.CodigoProprio, c.Texto(1));
    CopiaTexto(r.Nome, c.Texto(2));
    CopiaTexto(r.CnpjCpf, c.Texto(3));
    // The column holds the letter 'F' or 'J'.
    const std::string tipoPessoa = c.Texto(4);
    // A text of any other length, such as "" or "PJ", gives 0, so a longer word never passes by
    // its first letter. The letter itself is not compared with 'F' and 'J'.
    r.TipoPessoa = static_cast<uint8_t>(tipoPessoa.size() == 1 ? tipoPessoa[0] : 0);
    CopiaTexto(r.Endereco, c.Texto(5));
    CopiaTexto(r.Bairro, c.Texto(6));
    CopiaTexto(r.NomeCidade, c.Texto(7));
    CopiaTexto(r.SiglaEstado, c.Texto(8));
    CopiaTexto(r.CEP, c.Texto(9));
    CopiaTexto(r.InscricaoEstadual, c.Texto(10));
    CopiaTexto(r.Fone1, c.Texto(11));
    CopiaTexto(r.Email, c.Texto(12));
    r.VendaBloqueada = static_cast<uint8_t>(c.Inteiro(13));
    r.CodigoMunicipioIBGE = static_cast<uint32_t>(c.Inteiro(14));
    r.PonteiroMunicipio = r.CodigoMunicipioIBGE;
    // Numero is an integer in this record, while the branch record keeps its Numero as text.
    r.Numero = static_cast<uint32_t>(c.Inteiro(15));
    CopiaTexto(r.Complemento, c.Texto(16));
    // Set for every client; no column decides it.
    r.Brasil = 1;
}

}  // namespace

// Lists the whole clientes table whatever the session's company, unlike the branches and sellers,
// which are filtered by it.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaClientes_V03(uint32_t* sessao,
                                                           REG_VQQH_PAR_LISTA* lista,
                                                           REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    // Held in a named string because Preenche receives only the pointer from c_str(), which must
    // stay valid until the rows have been read. The placeholder is there for the parameter that
    // Preenche binds.
    const std::string sql = std::string(kColunasCliente) + "WHERE ? IS NOT NULL ORDER BY id";
    Preenche<REG_VQQH_CLIENTE_V01>(chamada.Db(), lista,
                                   "SELECT COUNT(*) FROM clientes WHERE ? IS NOT NULL", sql.c_str(),
                                   0, PreencheCliente);
    return 1;
}

// The request: the client's key in its first word, byte 25 set to 1.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetCliente_V03(uint32_t* sessao, const uint8_t* pedido,
                                                     REG_VQQH_CLIENTE_V01* cliente,
                                                     REG_VQQH_ERRO* erro) {
    // There is no list pair to empty, so ABRE_LISTA does not fit here. The client record is not
    // cleared either: after a refused session or an unknown key it still holds what the caller had
    // in it.
    if (pedido == nullptr || cliente == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    uint32_t chave = 0;
    // Copied as bytes, because a byte pointer promises no alignment for a 32-bit read. The key is
    // in the machine's byte order: on a little-endian one, 2A 00 00 00 asks for client 42. No
    // other byte of the request is read.
    std::memcpy(&chave, pedido, sizeof chave);
    const std::string sql = std::string(kColunasCliente) + "WHERE id = ?";
    Comando c(chamada.Db(), sql.c_str());
    c.Liga(1, chave);
    if (c.Passo() != SQLITE_ROW) return chamada.Falha(ERRO_CLIENTE);
    PreencheCliente(c, *cliente);
    return 1;
}

// Lists the sellers of the session's company. A seller row names a branch and not a company, so
// the filter goes through the join with filiais.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaVendedores_V03(uint32_t* sessao,
                                                             REG_VQQH_PAR_LISTA* lista,
                                                             REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    // Both queries need the join: a seller whose branch is missing or belongs to another company
    // is then neither counted nor read. Column 0 is the branch and column 1 the seller, the
    // reverse of the order in the fiscal printers' query.
    Preenche<REG_VQQH_VENDEDOR_V01>(
        chamada.Db(), lista,
        "SELECT COUNT(*) FROM vendedores v JOIN filiais f ON f.id = v.filial_id "
        "WHERE f.empresa_id = ?",
        "SELECT v.filial_id, v.id, v.codigo, v.nome FROM vendedores v "
        "JOIN filiais f ON f.id = v.filial_id WHERE f.empresa_id = ? ORDER BY v.id",
        chamada.GetSessao().empresaId, [](const Comando& c, REG_VQQH_VENDEDOR_V01& v) {
            v.PonteiroFilial = static_cast<uint32_t>(c.Inteiro(0));
            v.PonteiroVendedor = static_cast<uint32_t>(c.Inteiro(1));
            CopiaTexto(v.Codigo, c.Texto(2));
            CopiaTexto(v.Nome, c.Texto(3));
        });
    return 1;
}

// Lists the payment forms, the same ones for every company; the session is checked but does not
// narrow the rows.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaFormasPagto_V03(uint32_t* sessao,
                                                              REG_VQQH_PAR_LISTA* lista,
                                                              REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    Preenche<REG_VQQH_FORMA_PAGAMENTO_V03>(
        chamada.Db(), lista, "SELECT COUNT(*) FROM formas_pagamento WHERE ? IS NOT NULL",
        "SELECT id, codigo, descricao, totalizador_tef, tipo_pagamento, tipo_tef, "
        "emitir_cnf_vinculado, utilizar_no_ecf, administradora_id, tipo_conta "
        "FROM formas_pagamento WHERE ? IS NOT NULL "
        "ORDER BY id",
        0, [](const Comando& c, REG_VQQH_FORMA_PAGAMENTO_V03& f) {
            f.PonteiroFormaPagto = static_cast<uint32_t>(c.Inteiro(0));
            CopiaTexto(f.Codigo, c.Texto(1));
            CopiaTexto(f.Descricao, c.Texto(2));
            CopiaTexto(f.TotalizadorTEF, c.Texto(3));
            // The kinds and flags go into one-byte fields, so their columns must stay within 0 to
            // 255; a 256 would arrive as 0.
            f.TipoPagamento = static_cast<uint8_t>(c.Inteiro(4));
            f.TipoTEF = static_cast<uint8_t>(c.Inteiro(5));
            f.EmitirCNFVinculado = static_cast<uint8_t>(c.Inteiro(6));
            f.UtilizarNoECF = static_cast<uint8_t>(c.Inteiro(7));
            // The card administrator is a client; 1 credit, 2 debit account.
            f.PonteiroAdminSacado = static_cast<uint32_t>(c.Inteiro(8));
            f.TipoContaAdminSacado = static_cast<uint8_t>(c.Inteiro(9));
        });
    return 1;
}

// Lists the payment conditions, each with its instalments in an array of its own. The caller thus
// receives two levels of memory: the outer array, and one more block for each condition that has
// instalments.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaCondicaoPagto_V03(uint32_t* sessao,
                                                                REG_VQQH_PAR_LISTA* lista,
                                                                REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    // The lambda runs a second query for each row, so it captures this connection pointer by
    // value.
    sqlite3* db = chamada.Db();
    Preenche<REG_VQQH_CONDICAO_PAGTO_V01>(
        db, lista, "SELECT COUNT(*) FROM condicoes_pagamento WHERE ? IS NOT NULL",
        "SELECT id, codigo, nome, tipo_vista_prazo, tipo_desc_acresc, percentual_desc_acresc, "
        "tipo_acrescimo, tipo_juros, abater_entrada FROM condicoes_pagamento "
        "WHERE ? IS NOT NULL ORDER BY id",
        0, [db](const Comando& c, REG_VQQH_CONDICAO_PAGTO_V01& r) {
            r.PonteiroCondicaoPagto = static_cast<uint32_t>(c.Inteiro(0));
            CopiaTexto(r.Codigo, c.Texto(1));
            CopiaTexto(r.Nome, c.Texto(2));
            r.TipoVistaPrazo = static_cast<uint8_t>(c.Inteiro(3));
            r.TipoDescAcresc = static_cast<uint8_t>(c.Inteiro(4));
            r.PercentualDescAcresc = c.Inteiro(5);
            r.TipoAcrescimo = static_cast<uint8_t>(c.Inteiro(6));
            r.TipoJuros = static_cast<uint8_t>(c.Inteiro(7));
            r.AbaterEntrada = static_cast<uint8_t>(c.Inteiro(8));
            // Instalments are amortised in equal parts ("price" method).
            r.TipoAmortizacao = 1;
            // The number of instalments is known only after the last row, so they are gathered
            // here first and the final block is allocated at its exact size.
            std::vector<REG_VQQH_CONDICAO_PAGTO_PARCELA_V01> parcelas;
            // This runs while the outer query still stands on its row; SQLite allows several open
            // statements on one connection. The order also decides PossuiEntrada, which looks at
            // the first instalment alone: days 0, 30 and 60 give 1, days 30 and 60 give 0.
            Comando p(db,
                      "SELECT percentual, dias FROM condicao_parcelas WHERE condicao_id = ? "
                      "ORDER BY ordem");
            p.Liga(1, c.Inteiro(0));
            while (p.Passo() == SQLITE_ROW) {
                REG_VQQH_CONDICAO_PAGTO_PARCELA_V01 parcela{};
                parcela.PercentualParcela = p.Inteiro(0);
                parcela.QuantDias = static_cast<uint32_t>(p.Inteiro(1));
                parcelas.push_back(parcela);
            }
            r.QuantidadeParcela = static_cast<uint32_t>(parcelas.size());
            // An instalment due on the day of the sale is its down payment,
            // which cash may pay.
            r.PossuiEntrada = !parcelas.empty() && parcelas.front().QuantDias == 0 ? 1 : 0;
            // A condition without instalments gets no block; its QuantidadeParcela of 0 tells the
            // caller that there is nothing to read in ListaParcela.
            if (!parcelas.empty()) {
                r.ListaParcela =
                    VQQH_AlocaArray<REG_VQQH_CONDICAO_PAGTO_PARCELA_V01>(parcelas.size());
                // The vector ends with this call, so its bytes are copied out. A raw copy is right
                // only while the instalment record stays plain data.
                std::memcpy(static_cast<void*>(r.ListaParcela), parcelas.data(),
                            parcelas.size() * sizeof parcelas[0]);
            }
        });
    return 1;
}

// Lists the messages for every company, each with its code and text.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaMensagem_V03(uint32_t* sessao,
                                                           REG_VQQH_PAR_LISTA* lista,
                                                           REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    Preenche<REG_VQQH_MENSAGEM_V01>(
        chamada.Db(), lista, "SELECT COUNT(*) FROM mensagens WHERE ? IS NOT NULL",
        "SELECT id, codigo, texto FROM mensagens WHERE ? IS NOT NULL ORDER BY id", 0,
        [](const Comando& c, REG_VQQH_MENSAGEM_V01& m) {
            m.PonteiroMensagem = static_cast<uint32_t>(c.Inteiro(0));
            CopiaTexto(m.CodigoMensagem, c.Texto(1));
            CopiaTexto(m.TextoMensagem, c.Texto(2));
        });
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaUnidadeMedida_V03(uint32_t* sessao,
                                                                REG_VQQH_PAR_LISTA* lista,
                                                                REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    Preenche<REG_VQQH_UNIDADE_MEDIDA_V01>(
        chamada.Db(), lista, "SELECT COUNT(*) FROM unidades WHERE ? IS NOT NULL",
        "SELECT id, codigo, descricao, casas_decimais, tipo FROM unidades WHERE ? IS NOT NULL "
        "ORDER BY id",
        0, [](const Comando& c, REG_VQQH_UNIDADE_MEDIDA_V01& u) {
            u.PonteiroUnidadeMedida = static_cast<uint32_t>(c.Inteiro(0));
            CopiaTexto(u.Codigo, c.Texto(1));
            CopiaTexto(u.Descricao, c.Texto(2));
            u.CasasDecimais = static_cast<uint8_t>(c.Inteiro(3));
            // Only the first letter of the column is kept, and an empty one falls back to 'P';
            // without that test an empty text would send out a 0 byte.
            const std::string tipo = c.Texto(4);
            u.TipoProdutoServico = tipo.empty() ? 'P' : static_cast<uint8_t>(tipo[0]);
        });
    return 1;
}

// Lists the fiscal printers of the company's branches, each with its tax rates in a nested block,
// built the same way as the instalments of a payment condition.
VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaEmissorECF_V03(uint32_t* sessao,
                                                             REG_VQQH_PAR_LISTA* lista,
                                                             REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    sqlite3* db = chamada.Db();
    Preenche<REG_VQQH_EMISSOR_ECF_V03>(
        db, lista,
        "SELECT COUNT(*) FROM emissores_ecf e JOIN filiais f ON f.id = e.filial_id "
        "WHERE f.empresa_id = ?",
        "SELECT e.id, e.filial_id, e.codigo, e.marca, e.modelo, e.numero_serie, e.numero_caixa, "
        "e.flags_tef FROM emissores_ecf e JOIN filiais f ON f.id = e.filial_id WHERE f.empresa_id "
        "= ? "
        "ORDER BY e.id",
        chamada.GetSessao().empresaId, [db](const Comando& c, REG_VQQH_EMISSOR_ECF_V03& e) {
            e.PonteiroECF = static_cast<uint32_t>(c.Inteiro(0));
            e.PonteiroFilial = static_cast<uint32_t>(c.Inteiro(1));
            CopiaTexto(e.Codigo, c.Texto(2));
            CopiaTexto(e.Marca, c.Texto(3));
            CopiaTexto(e.Modelo, c.Texto(4));
            CopiaTexto(e.NumeroSerial, c.Texto(5));
            e.NroCaixa = static_cast<uint16_t>(c.Inteiro(6));
            // decltype takes the type of the cast from the field, so the two cannot drift apart
            // when the record changes.
            e.FlagsTEF = static_cast<decltype(e.FlagsTEF)>(c.Inteiro(7));
            std::vector<REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01> aliquotas;
            Comando a(db,
                      "SELECT codigo, aliquota, tipo FROM emissor_aliquotas "
                      "WHERE emissor_id = ? ORDER BY ordem");
            a.Liga(1, c.Inteiro(0));
            while (a.Passo() == SQLITE_ROW) {
                REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01 r{};
                CopiaTexto(r.CodigoAliquota, a.Texto(0));
                r.Aliquota = a.Inteiro(1);
                // Only the exact text "S" gives 1; any other text, an empty one included, gives 0.
                const std::string tipo = a.Texto(2);
                // The column's 'T' (ICMS) and 'S' (ISS) become the rate kinds 0 and 1.
                r.TipoAliquota = tipo == "S" ? 1 : 0;
                aliquotas.push_back(r);
            }
            // The count is set even when it is 0, while the block is allocated only for at least
            // one rate.
            e.QuantAliquotas = static_cast<uint32_t>(aliquotas.size());
            if (!aliquotas.empty()) {
                e.ListaAliquota =
                    VQQH_AlocaArray<REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01>(aliquotas.size());
                std::memcpy(static_cast<void*>(e.ListaAliquota), aliquotas.data(),
                            aliquotas.size() * sizeof aliquotas[0]);
            }
        });
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetListaCategoria_V03(uint32_t* sessao,
                                                            REG_VQQH_PAR_LISTA* lista,
                                                            REG_VQQH_ERRO* erro) {
    ABRE_LISTA(sessao, lista, erro);
    Preenche<REG_VQQH_CATEGORIA_V02>(
        chamada.Db(), lista, "SELECT COUNT(*) FROM categorias WHERE ? IS NOT NULL",
        "SELECT id, codigo, descricao FROM categorias WHERE ? IS NOT NULL ORDER BY id", 0,
        [](const Comando& c, REG_VQQH_CATEGORIA_V02& r) {
            r.PonteiroVelmoCategoria = static_cast<uint32_t>(c.Inteiro(0));
            CopiaTexto(r.Codigo, c.Texto(1));
            CopiaTexto(r.Descricao, c.Texto(2));
        });
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GetConfiguracoes_V05(uint32_t* sessao,
                                                           REG_VQQH_CONFIGURACOES_V05* conf,
                                                           REG_VQQH_ERRO* erro) {
    // The record is not cleared: on success only FonteVlrAproxTributos is written, and the other
    // fields keep what the caller had in them.
    if (conf == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    CopiaTexto(conf->FonteVlrAproxTributos, "IBPT");
    return 1;
}
