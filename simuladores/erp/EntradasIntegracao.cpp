/*
 * Records the documents handed over to the ERP and builds the text of the printed DAV and daily
 * summary. IntegraDocumentos looks up the configured answer for the entry, fills the error list
 * from it and, unless refused, writes one hand-over row plus a row per document in one
 * transaction, setting the answer bytes in the caller's records on the way. DetalhePVDAV stores a
 * DAV's payment as "name=value" parts, which LinhasPagamento finds again by position and ERP month
 * when CorpoDAV prints it, so names and separators on both sides must match.
 */
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "simuladores/erp/IntegracaoVelmo.h"
#include "simuladores/erp/ValoresImpressos.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/RegistrosVelmoIntegracao.h"
#include "vbnucleo/integracao/RegistrosVelmoPVDAV.h"
#include "vbnucleo/servidor/RegistrosImpressaoVelmo.h"

namespace velmo_erp {

namespace {

// More documents than this in one hand-over are refused.
constexpr uint32_t kMaiorLista = 100000;

// The defaults are the plain answer: accepted, no byte changed, no error entry. LeResposta relies
// on them whenever it returns early.
struct Resposta {
    bool recusa = false;
    // The meaning of a slot depends on the document type: coupons use the first two, daily
    // summaries use four, a DAV uses none.
    int64_t bytes[4] = {-1, -1, -1, -1};  // -1: left as sent
    // No value means no error entry; an empty string still produces an entry, but one whose text
    // is not set.
    std::optional<std::string> erro;
};

// The configured answer of an entry point; none configured answers plainly.
Resposta LeResposta(sqlite3* db, char tipo) {
    Resposta r;
    // The erro column is read twice because IFNULL turns NULL into an empty text; the separate IS
    // NOT NULL flag keeps "no error" apart from "error without text".
    Comando c(db,
              "SELECT recusa, IFNULL(resposta1, -1), IFNULL(resposta2, -1), "
              "IFNULL(resposta3, -1), IFNULL(resposta4, -1), erro IS NOT NULL, IFNULL(erro, '') "
              "FROM respostas_integracao WHERE entrada = ?");
    if (!c.Valido()) return r;
    c.Liga(1, std::string_view(&tipo, 1));
    if (c.Passo() != SQLITE_ROW) return r;
    r.recusa = c.Inteiro(0) != 0;
    for (int i = 0; i < 4; ++i) r.bytes[i] = c.Inteiro(1 + i);
    if (c.Inteiro(5) != 0) r.erro = c.Texto(6);
    return r;
}

void AplicaByte(uint8_t* campo, int64_t valor) {
    // Zero is a real answer and is written; a negative value alone leaves what the caller sent.
    if (valor >= 0) *campo = static_cast<uint8_t>(valor);
}

// One error entry with the configured text.
void PreencheErro(const Resposta& r, REG_VQQH_PAR_LISTA* erros) {
    // Runs before the refusal is tested, so a refused hand-over carries its text and an accepted
    // one can still carry an entry.
    if (!r.erro) return;
    auto* entrada = NovaLista<REG_VQQH_INTEGRACAO_ERRO>(erros, 1);
    entrada->Campo0 = 1;
    entrada->Byte12 = 2;
    if (!r.erro->empty()) {
        // The caller reads this text through the list after the call has returned, so it cannot
        // point into r. The extra byte holds the terminator that c_str() supplies.
        auto* texto = static_cast<char*>(VQQH_Aloca(r.erro->size() + 1));
        std::memcpy(texto, r.erro->c_str(), r.erro->size() + 1);
        entrada->Texto = texto;
    }
}

// Shared insert for the document types. numero and filhos change meaning with the type: COO and
// item count for a coupon, CRZ and coupon count for a summary, sequential number and item count
// for a DAV.
bool GravaDocumento(Chamada& chamada, int64_t integracao, char tipo, uint32_t posicao,
                    uint32_t operacao, uint32_t mesAno, uint64_t chave, uint64_t chaveIntegracao,
                    int64_t numero, int64_t filhos, const std::string& detalhe) {
    Comando c(chamada.Db(),
              "INSERT INTO integracao_documentos (integracao_id, tipo, posicao_velmo, "
              "operacao_velmo, mes_ano_velmo, chave, chave_integracao, numero, filhos, detalhe) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The keys are unsigned 64-bit values stored in SQLite's signed integers: one with its top bit
    // set appears negative in the table but keeps its bits when cast back.
    c.Liga(1, integracao)
        .Liga(2, std::string_view(&tipo, 1))
        .Liga(3, posicao)
        .Liga(4, operacao)
        .Liga(5, mesAno)
        .Liga(6, static_cast<int64_t>(chave))
        .Liga(7, static_cast<int64_t>(chaveIntegracao))
        .Liga(8, numero)
        .Liga(9, filhos)
        .Liga(10, detalhe);
    return c.Executa();
}

// The message goes last because it is free text and may hold ";" or "=", which would otherwise
// disturb the fields after it.
std::string DetalheCupom(const REG_VQ_CUPOM_V03& c) {
    std::string mensagem;
    if (c.Mensagem != nullptr && c.TamanhoMensagem > 0) {
        // The message may come without a terminator, so reading stops at the given size.
        // tamanho_mensagem keeps the size as sent, which can be larger than the text stored.
        mensagem.assign(c.Mensagem, strnlen(c.Mensagem, c.TamanhoMensagem));
    }
    return "ecf=" + std::to_string(c.PonteiroVelmoECF) +
           ";filial=" + std::to_string(c.PonteiroVelmoFilial) +
           ";minuto=" + std::to_string(c.MinutoEmissao) +
           ";cancelado=" + std::to_string(c.Cancelado) + ";origem=" + std::to_string(c.TipoOrigem) +
           ";tamanho_mensagem=" + std::to_string(c.TamanhoMensagem) + ";mensagem=" + mensagem;
}

// The coupons inside a summary get no rows of their own; what remains of them is their count in
// filhos and their origins here, such as "origens=1,1,2".
std::string DetalheMapa(const REG_VQQH_MAPA_RESUMO_V03& m) {
    std::string origens;
    for (uint32_t i = 0; i < m.QuantidadeCupons && m.Cupons != nullptr; ++i) {
        origens += (i == 0 ? "" : ",") + std::to_string(m.Cupons[i].TipoOrigem);
    }
    return "ecf=" + std::to_string(m.PonteiroVelmoECF) +
           ";filial=" + std::to_string(m.PonteiroVelmoFilial) + ";origens=" + origens;
}

// The payment a pre-sale or DAV was handed over with, which its printed
// form shows: form, condition and each instalment (value in 1/10,000 "/"
// ERP day number of its due date).
std::string DetalhePVDAV(const REG_VQ_PVDAV_V04& d) {
    std::string parcelas;
    // Two instalments of 50 units due on days 900 and 930 become "500000/900,500000/930".
    // LinhasPagamento splits on the same "," and "/".
    for (uint32_t i = 0; i < d.QuantidadeParcelas && d.Parcelas != nullptr; ++i) {
        parcelas += (i == 0 ? "" : ",") + std::to_string(d.Parcelas[i].VlrParcela) + "/" +
                    std::to_string(d.Parcelas[i].DataVencimento);
    }
    return "forma=" + std::to_string(d.PonteiroVelmoFormaPagto) +
           ";condicao=" + std::to_string(d.PonteiroVelmoCondicaoPagto) + ";parcelas=" + parcelas;
}

// Stores every document of the hand-over and sets its answer bytes.
bool GravaDocumentos(Chamada& chamada, int64_t integracao, char tipo, void* registro,
                     const Resposta& r) {
    // tipo alone decides how the untyped record is read, so it must match the structure the entry
    // point received.
    if (tipo == 'C') {
        auto* lista = static_cast<REG_VQ_LISTA_CUPOM_V03*>(registro);
        // A count with a null array stores no documents and is still a success.
        for (uint32_t i = 0; i < lista->Quantidade && lista->Cupons != nullptr; ++i) {
            REG_VQ_CUPOM_V03& c = lista->Cupons[i];
            // A failed insert ends the hand-over: IntegraDocumentos then returns 0 without
            // confirming the transaction.
            if (!GravaDocumento(chamada, integracao, tipo, c.PosicaoVelmo, c.OperacaoVelmo,
                                c.MesAnoVelmo, c.ChaveCompostaCupomFiscal,
                                c.ChaveCompostaIntegracao, c.NumeroCOO, c.QuantidadeItens,
                                DetalheCupom(c))) {
                return false;
            }
            AplicaByte(&c.IntegradoFinanceiro, r.bytes[0]);
            AplicaByte(&c.IntegradoEstoque, r.bytes[1]);
        }
        return true;
    }
    if (tipo == 'M') {
        auto* lista = static_cast<REG_VQQH_LISTA_MAPA_RESUMO_V03*>(registro);
        for (uint32_t i = 0; i < lista->Quantidade && lista->Mapas != nullptr; ++i) {
            REG_VQQH_MAPA_RESUMO_V03& m = lista->Mapas[i];
            if (!GravaDocumento(chamada, integracao, tipo, m.PosicaoVelmo, m.OperacaoVelmo,
                                m.MesAnoVelmo, m.ChaveCompostaMapaResumo, m.ChaveCompostaIntegracao,
                                m.CRZ, m.QuantidadeCupons, DetalheMapa(m))) {
                return false;
            }
            // The slots are ordered differently from a coupon's: here slot 0 is fiscal and 1
            // accounting, while finance and stock move to 2 and 3.
            AplicaByte(&m.IntegradoFiscal, r.bytes[0]);
            AplicaByte(&m.IntegradoContabil, r.bytes[1]);
            AplicaByte(&m.IntegradoFinanceiro, r.bytes[2]);
            AplicaByte(&m.IntegradoEstoque, r.bytes[3]);
        }
        return true;
    }
    if (tipo == 'D') {
        // Kept under its reference (position << 12 | ERP month), which the
        // system derives from the document's key.
        const auto& d = *static_cast<const REG_VQ_PVDAV_V04*>(registro);
        // A reference of 0x5123 splits into position 5 and month 0x123 (291), the two columns
        // LinhasPagamento searches by. The record has no answer bytes to set.
        return GravaDocumento(chamada, integracao, tipo, d.ReferenciaVelmo >> 12, 0,
                              d.ReferenciaVelmo & 0xFFF, 0, 0, d.NumeroSequencial,
                              d.QuantidadeItens, DetalhePVDAV(d));
    }
    return GravaDocumento(chamada, integracao, tipo, 0, 0, 0, 0, 0, 0, 0, {});
}

// The document's key as the system writes it: period, "-", position
// (daily keys: bits 38 up and 14-37; monthly: bits 44 up and 14-43).
std::string TextoChave(uint64_t chave) {
    // The low four bits tell the key's kind, 0 daily and 1 monthly; for other kinds the text is
    // empty.
    const uint64_t tipo = chave & 0xF;
    if (tipo > 1) return {};
    const int bitsPosicao = tipo == 0 ? 24 : 30;
    // Skips the low 14 bits, then masks the position's width: 24 bits give a mask of 0xFFFFFF, 30
    // bits one of 0x3FFFFFFF.
    const uint64_t posicao = (chave >> 14) & ((uint64_t{1} << bitsPosicao) - 1);
    const uint64_t periodo = chave >> (14 + bitsPosicao);
    char texto[48];
    // Daily period 20240131 with position 57 gives "20240131-000057"; monthly period 202401 gives
    // "202401-000057". The widths are minimums, so a longer position is printed whole.
    std::snprintf(texto, sizeof texto, tipo == 0 ? "%08llu-%06llu" : "%06llu-%06llu",
                  static_cast<unsigned long long>(periodo),
                  static_cast<unsigned long long>(posicao));
    return texto;
}

// Fixed-width fields may be filled to the last character with no terminator, so the length is
// bounded by the field size.
std::string Texto(const char* campo, std::size_t n) { return std::string(campo, strnlen(campo, n)); }

// The value of name in a "name=value;..." detail.
std::string Campo(const std::string& detalhe, const std::string& nome) {
    // The "=" belongs to the search key so that a name does not match a longer one that begins
    // with it.
    const std::string chave = nome + "=";
    for (std::size_t i = 0; i < detalhe.size();) {
        std::size_t fim = detalhe.find(';', i);
        if (fim == std::string::npos) fim = detalhe.size();
        // Compares only at the start of a part, so a name inside a value is not taken. In
        // "forma=3;condicao=7", looking for "condicao" fails at 0, moves on to 8 and returns "7".
        if (detalhe.compare(i, chave.size(), chave) == 0)
            return detalhe.substr(i + chave.size(), fim - i - chave.size());
        i = fim + 1;
    }
    return {};
}

// Text that is no number, or too large for 64 bits, counts as 0, which the callers treat as no id
// or no due date.
int64_t Numero(const std::string& texto) {
    try {
        return texto.empty() ? 0 : std::stoll(texto);
    } catch (const std::exception&) {
        return 0;
    }
}

// "code - name" of a row of the table by id; empty when there is none.
std::string CodigoNome(sqlite3* db, const char* sql, int64_t id) {
    // Id 0 means none was given, so no query is made. The statement passed in needs one parameter
    // and must return the code and the name as its first two columns.
    if (id == 0) return {};
    Comando c(db, sql);
    c.Liga(1, id);
    return c.Passo() == SQLITE_ROW ? c.Texto(0) + " - " + c.Texto(1) : std::string();
}

// The payment the document was last handed over with (its form, condition
// and instalments); nothing when it never reached the ERP. The hand-over is
// found by the reference the system derives from the key: the position and
// the ERP month of a monthly key.
void LinhasPagamento(sqlite3* db, int64_t empresa, uint64_t chave,
                     std::vector<std::string>* linhas) {
    if ((chave & 0xF) != 1) return;
    const uint64_t posicao = (chave >> 14) & ((uint64_t{1} << 30) - 1);
    const uint64_t periodo = chave >> 44;
    // Period 202403 is split into year 2024 and month 3, then compacted to the ERP month that the
    // hand-over row holds.
    const auto mes = JanelaDatas::Atual().MesCompacto(static_cast<int>(periodo / 100),
                                                      static_cast<int>(periodo % 100));
    // The key has room for a 30-bit position, but a lookup is made only for 1 to 1,048,575, the
    // largest 20-bit value.
    if (!mes || posicao == 0 || posicao > 0xFFFFF) return;
    // The same DAV may be handed over more than once; the highest row id is the latest, and its
    // payment is the one printed. The join limits the search to this company.
    Comando c(db,
              "SELECT d.detalhe FROM integracao_documentos d "
              "JOIN integracoes i ON i.id = d.integracao_id "
              "WHERE i.empresa_id = ? AND i.tipo = 'D' AND d.posicao_velmo = ? "
              "AND d.mes_ano_velmo = ? ORDER BY d.id DESC LIMIT 1");
    c.Liga(1, empresa).Liga(2, static_cast<int64_t>(posicao)).Liga(3, static_cast<int64_t>(*mes));
    if (c.Passo() != SQLITE_ROW) return;
    const std::string detalhe = c.Texto(0);
    // Remembers where the payment block begins, so the heading can be put in front once it is
    // known that there are lines below it.
    const std::size_t inicio = linhas->size();
    const std::string forma = CodigoNome(
        db, "SELECT codigo, descricao FROM formas_pagamento WHERE id = ?", Numero(Campo(detalhe, "forma")));
    if (!forma.empty()) linhas->push_back("Forma de pagamento: " + forma);
    const std::string condicao = CodigoNome(
        db, "SELECT codigo, nome FROM condicoes_pagamento WHERE id = ?",
        Numero(Campo(detalhe, "condicao")));
    if (!condicao.empty()) linhas->push_back("Condicao de pagamento: " + condicao);
    const std::string parcelas = Campo(detalhe, "parcelas");
    int ordem = 0;
    for (std::size_t i = 0; i < parcelas.size();) {
        std::size_t fim = parcelas.find(',', i);
        if (fim == std::string::npos) fim = parcelas.size();
        const std::string parcela = parcelas.substr(i, fim - i);
        i = fim + 1;
        // Without a "/" the whole piece is taken as the value, and the day stays 0, which leaves
        // out the due date.
        const std::size_t barra = parcela.find('/');
        const int64_t valor = Numero(parcela.substr(0, barra));
        const int64_t dia = barra == std::string::npos ? 0 : Numero(parcela.substr(barra + 1));
        std::string linha = "Parcela " + std::to_string(++ordem);
        // Checked before the cast to 16 bits, which would turn 65537 into day 1.
        if (dia > 0 && dia <= 0xFFFF) {
            if (const auto data = JanelaDatas::Atual().DecompoeDia(static_cast<uint16_t>(dia))) {
                char texto[16];
                std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", data->dia, data->mes,
                              data->ano);
                linha += " vencimento " + std::string(texto);
            }
        }
        // The instalment is listed even when its due date was missing or could not be converted.
        linhas->push_back(linha + ": " + ValorImpresso(valor));
    }
    // A document handed over without any payment shows no heading either.
    if (linhas->size() > inicio)
        linhas->insert(linhas->begin() + static_cast<std::ptrdiff_t>(inicio), {"", "PAGAMENTO"});
}

}  // namespace

// pedido must not be null; the print entry point tests it beforehand. Ids in the request that find
// no row leave their text blank instead of failing the print.
std::string CorpoDAV(sqlite3* db, int64_t empresa, const void* pedido) {
    const auto* p = static_cast<const REG_VQQH_IMPRESSAO_DAV_V01*>(pedido);
    static const char* const kTipos[] = {"Documento Auxiliar de Venda", "Pre-venda / DAV",
                                         "DAV - Ordem de servico", "DAV - Ordem de servico"};
    const std::string titulo = Texto(p->Titulo, sizeof p->Titulo);
    std::string vendedor;
    if (p->PonteiroVendedor != 0) {
        Comando c(db, "SELECT codigo, nome FROM vendedores WHERE id = ?");
        c.Liga(1, p->PonteiroVendedor);
        if (c.Passo() == SQLITE_ROW) vendedor = c.Texto(0) + " - " + c.Texto(1);
    }
    Comando hoje(db, "SELECT strftime('%d/%m/%Y %H:%M', 'now', 'localtime')");
    const std::string data = hoje.Passo() == SQLITE_ROW ? hoje.Texto(0) : std::string();
    // Also reused below with a leading space; 24 bytes hold that space, a sign, 19 digits and the
    // terminator.
    char numero[24];
    std::snprintf(numero, sizeof numero, "%013lld", static_cast<long long>(p->NumeroSequencial));

    // A print type above 3 falls back to the first title, which keeps the index inside kTipos.
    std::vector<std::string> linhas = {
        std::string(kTipos[p->TipoImpressao <= 3 ? p->TipoImpressao : 0]) +
            (titulo.empty() ? "" : " - " + titulo),
        "Emitente: " + Texto(p->RazaoSocial, sizeof p->RazaoSocial) +
            "  CNPJ/CPF: " + Texto(p->CnpjCpfFilial, sizeof p->CnpjCpfFilial),
        "DAV numero: " + std::string(numero) + "  Chave: " + TextoChave(p->ChaveCompostaPVDAV),
        "Data: " + data,
        "Vendedor: " + vendedor,
        "Cliente: " + Texto(p->NomeCliente, sizeof p->NomeCliente) +
            "  CNPJ/CPF: " + Texto(p->CnpjCpfCliente, sizeof p->CnpjCpfCliente),
    };
    // Both types are service orders and share object, brand and model; type 3 adds the vehicle's
    // plate, Renavam and year, type 2 the serial number.
    if (p->TipoImpressao == 2 || p->TipoImpressao == 3) {
        linhas.push_back("Objeto: " + Texto(p->Objeto, sizeof p->Objeto));
        linhas.push_back("Marca: " + Texto(p->Marca, sizeof p->Marca) +
                         "  Modelo: " + Texto(p->Modelo, sizeof p->Modelo));
        if (p->TipoImpressao == 3) {
            linhas.push_back("Placa: " + Texto(p->Placa, sizeof p->Placa) +
                             "  Renavam: " + Texto(p->Renavam, sizeof p->Renavam) +
                             "  Ano: " + std::to_string(p->Ano));
        } else {
            linhas.push_back("Numero de serie: " + Texto(p->NumeroSerie, sizeof p->NumeroSerie));
        }
    }
    linhas.push_back("");
    linhas.push_back("ITENS");
    int64_t totalItens = 0;
    for (uint32_t i = 0; i < p->QuantidadeItens && p->Itens != nullptr; ++i) {
        const REG_VQQH_IMPRESSAO_DAV_ITEM_V01& item = p->Itens[i];
        std::string codigo, unidade;
        // The left join keeps a product that has no unit, with the unit left blank.
        Comando c(db,
                  "SELECT p.codigo, IFNULL(u.codigo, '') FROM produtos p "
                  "LEFT JOIN unidades u ON u.id = p.unidade_id WHERE p.id = ?");
        c.Liga(1, item.PonteiroVelmoProdutoServico);
        if (item.PonteiroVelmoProdutoServico != 0 && c.Passo() == SQLITE_ROW) {
            codigo = c.Texto(0);
            unidade = c.Texto(1);
        }
        char ordem[16];
        std::snprintf(ordem, sizeof ordem, "%03u", i + 1);
        linhas.push_back(std::string(ordem) + " " + Coluna(codigo, 14) + " " +
                         Texto(item.NomeProduto, sizeof item.NomeProduto) +
                         (item.Cancelado ? "  (CANCELADO)" : ""));
        // Zero decimals means not given and prints two places. The unit discount follows the unit
        // value's precision; the quantity uses its own, without this fallback.
        const int casasUnitario =
            item.CasasDecimaisValorUnitario > 0 ? item.CasasDecimaisValorUnitario : 2;
        linhas.push_back("    Qtde " + ValorImpresso(item.Quantidade, item.CasasDecimais) + " " +
                         unidade + "  Vl. unit. " + ValorImpresso(item.VlrUnitario, casasUnitario) +
                         "  Desc. unit. " +
                         ValorImpresso(item.VlrDescontoUnitario, casasUnitario) + "  Total " +
                         ValorImpresso(item.VlrFinalItem));
        // The items' total is the gross, as the DAV's screen shows it; the
        // discounts follow it.
        if (!item.Cancelado) totalItens += item.VlrTotalItem;
    }
    // Only the items' total is added up here; the discounts and the amount to pay are printed as
    // the request gives them, with no check that the three agree.
    linhas.insert(linhas.end(), {"", "TOTAIS", "Total dos itens: " + ValorImpresso(totalItens),
                                 "Descontos: " + ValorImpresso(p->VlrDesconto),
                                 "Total a pagar: " + ValorImpresso(p->VlrTotalAPagar)});
    if (p->QuantidadeSubstituidos > 0 && p->Substituidos != nullptr) {
        std::string substituidos = "Substitui os DAVs:";
        for (uint32_t i = 0; i < p->QuantidadeSubstituidos; ++i) {
            std::snprintf(numero, sizeof numero, " %013lld",
                          static_cast<long long>(p->Substituidos[i]));
            substituidos += numero;
        }
        linhas.push_back(substituidos);
    }
    // Added last, after the totals; when no hand-over is found the list stays as it is.
    LinhasPagamento(db, empresa, p->ChaveCompostaPVDAV, &linhas);
    std::string corpo;
    for (const std::string& l : linhas) corpo += l + "\r\n";
    return corpo;
}

// Uses the request alone, without the database, and prints amounts as raw integers. pedido must
// not be null.
std::string CorpoMapaResumo(const void* pedido) {
    const auto* p = static_cast<const REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01*>(pedido);
    const auto texto = [](const char* campo, std::size_t n) {
        return std::string(campo, strnlen(campo, n));
    };
    std::string corpo = "Relatorio: " + std::to_string(p->NumeroRelatorio) +
                        " Data: " + texto(p->Data, sizeof p->Data) +
                        " Filial: " + texto(p->RazaoSocial, sizeof p->RazaoSocial) +
                        " Linhas: " + std::to_string(p->QuantidadeLinhas) + "\r\n";
    for (uint32_t i = 0; i < p->QuantidadeLinhas && p->Linhas != nullptr; ++i) {
        const auto& l = p->Linhas[i];
        corpo += "Caixa: " + std::to_string(l.NroCaixa) + " ICMS: " + std::to_string(l.ValorICMS) +
                 " Aliquotas:";
        // Each rate is printed as " rate:value", so rate 1800 with value 5000 gives " 1800:5000".
        for (uint32_t a = 0; a < l.QuantidadeAliquotas && l.Aliquotas != nullptr; ++a) {
            corpo += " " + std::to_string(l.Aliquotas[a].Aliquota) + ":" +
                     std::to_string(l.Aliquotas[a].Valor);
        }
        corpo += "\r\n";
    }
    return corpo;
}

// For an entry point that needs only the yes or no, such as the invoice request with type 'N';
// configured bytes and error text are not used.
bool EntradaRecusada(Chamada& chamada, char tipo) { return LeResposta(chamada.Db(), tipo).recusa; }

// Returns 1 only after the transaction is confirmed, otherwise 0. The error list is the only place
// for a reason, and it is filled only from the configured answer.
int32_t IntegraDocumentos(uint32_t* sessao, void* registro, REG_VQQH_PAR_LISTA* erros, char tipo) {
    if (registro == nullptr || erros == nullptr) return 0;
    // Cleared before anything else can fail, so the caller does not read an old list after a 0.
    erros->Quantidade = 0;
    erros->Lista = nullptr;
    Chamada chamada(sessao, nullptr);
    if (!chamada.Ok()) return 0;
    // A list starts with its 32-bit count; a single record counts one.
    uint32_t quantidade = 1;
    // memcpy reads the count without knowing the list's type. A DAV record does not start with a
    // count, so it keeps the 1.
    if (tipo != 'D') std::memcpy(&quantidade, registro, sizeof quantidade);
    if (quantidade > kMaiorLista) return 0;
    const Resposta r = LeResposta(chamada.Db(), tipo);
    PreencheErro(r, erros);
    if (r.recusa) return 0;

    // The hand-over row and its documents belong to one transaction, so a failure among the
    // documents does not leave a confirmed hand-over without them.
    if (chamada.GetBase().Inicia() != ERRO_NENHUM) return 0;
    const char texto[2] = {tipo, '\0'};
    Comando c(chamada.Db(),
              "INSERT INTO integracoes (empresa_id, tipo, quantidade, referencia) "
              "VALUES (?, ?, ?, '')");
    c.Liga(1, chamada.GetSessao().empresaId).Liga(2, texto).Liga(3, quantidade);
    if (!c.Executa()) return 0;
    // Must be read before the documents are inserted, since each of those inserts changes the
    // connection's last row id.
    const int64_t integracao = sqlite3_last_insert_rowid(chamada.Db());
    if (!GravaDocumentos(chamada, integracao, tipo, registro, r)) return 0;
    return chamada.GetBase().Confirma() == ERRO_NENHUM ? 1 : 0;
}

}  // namespace velmo_erp
