/*
 * Turns the nested lists of an in-memory coupon into flat records of the day's files and links
 * them by position. The work runs from the leaves up: a child is appended first, and the position
 * it gets is put in its parent's record before that one is appended in turn. GravaAgregacoes runs
 * the stages and leaves the pointers and counts in the coupon header `reg`, which is not written
 * here, so storing it is left to the caller. The buffer must already be open for writing, and the
 * first negative status ends the run.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// The children of a stored coupon: items with their lots and complements,
// payments with instalments and forms (instalment amounts, card transactions,
// cheque), client data, nota fiscal link, mirror lines and the texts. All are
// appended, so the records of one run lie one after another under the lock.
// Counts come from the caller's structs; a count without its array is taken
// as no children.

#include <cstring>
#include <string>
#include <string_view>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHGeradorMD5.h"

namespace {

// Appends one record; *posicao receives its position.
template <class R>
long Anexa(CQHArqEx& arquivo, R* registro, uint32_t* posicao) {
    // Index 0 asks for a new record at the end; a position from 1 up would overwrite that record,
    // as GravaMovimentoCaixa does.
    int64_t indice = 0;
    if (const int e = arquivo.GravaRegistro(registro, &indice); e != 0) return StatusArquivo(e);
    *posicao = static_cast<uint32_t>(indice);
    return 0;
}

// Plain comparisons keep the result free of the locale and take accented bytes, which are negative
// where char is signed and would be invalid input to std::isspace.
bool EhEspaco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

long CServidorCupomFiscal::GravaAgregacoes(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                           CQHArqBufferCupom* buffer) {
    if (const long r = GravaItemCupomFiscal(cupom, reg, buffer); r < 0) return r;
    if (const long r = GravaPagamentoCupomFiscal(cupom, reg, buffer); r < 0) return r;
    if (const long r = GravaClienteCupomFiscal(cupom, reg, buffer); r < 0) return r;
    if (const long r = GravaNotaFiscalCupomFiscal(cupom, reg, buffer); r < 0) return r;
    if (const long r = GravaEspelhoFiscalCupomFiscal(cupom, reg, buffer); r < 0) return r;
    // One variable serves both texts. That works because GravaArquivoDinamicoCupomFiscal sets it
    // to 0 before anything else, so an empty second text cannot inherit the position of the first.
    uint64_t texto = 0;
    if (const long r =
            GravaArquivoDinamicoCupomFiscal(cupom.TamanhoMensagem, cupom.Mensagem, &texto, buffer);
        r < 0) {
        return r;
    }
    reg->PonteiroMensagem = texto;
    if (const long r = GravaArquivoDinamicoCupomFiscal(cupom.TamanhoMD5_Emissor, cupom.MD5_Emissor,
                                                       &texto, buffer);
        r < 0) {
        return r;
    }
    reg->PonteiroMD5Emissor = texto;
    return 0;
}

// Lots and texts go to files of their own, so the item records stay next to one another and the
// header needs just the first position and a count. With three items appended from position 41,
// `reg` gets PonteiroItem 41 and QuantidadeItem 3, and item `i` is found at 41 + i.
long CServidorCupomFiscal::GravaItemCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                                CQHArqBufferCupom* buffer) {
    if (cupom.ListaItem == nullptr) return 0;
    CQHGeradorMD5 md5;
    for (uint32_t i = 0; i < cupom.QuantidadeItem; ++i) {
        const _REG_QH_CUPOM_ITEMPS& item = cupom.ListaItem[i];
        REG_QH_CUPOM_ITEM disco;
        PsToReg(item, &disco);
        if (item.QuantidadeLote != 0 && item.ListaLote != nullptr) {
            REG_QH_CUPOM_ITEM_LOTE lote;
            PsToReg(item.ListaLote[0], &lote);
            uint32_t posicao = 0;
            if (const long r = Anexa(buffer->ArqCupomItemLote, &lote, &posicao); r < 0) return r;
            disco.PonteiroLote = posicao;
        }
        uint64_t complemento = 0;
        if (const long r = GravaArquivoDinamicoCupomFiscal(item.TamanhoComplemento,
                                                           item.Complemento, &complemento, buffer);
            r < 0) {
            return r;
        }
        disco.PonteiroComplemento = complemento;
        // The stamp is taken over the item's bytes, so it comes after both pointers are set and
        // right before the append; a field changed later would no longer agree with it.
        md5.GravaMD5Registro(sizeof disco, &disco);
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqCupomItem, &disco, &posicao); r < 0) return r;
        if (i == 0) reg->PonteiroItem = posicao;
        // Raised after the append has succeeded, so the count covers records that exist: a failure
        // on the third item leaves 2.
        reg->QuantidadeItem = i + 1;
    }
    return 0;
}

// Instalments and forms are appended before the payment, whose record carries their first
// positions and counts. List order is kept, and GravaRetiradaCheque depends on it when it adds a
// payment index to PonteiroPagamento.
long CServidorCupomFiscal::GravaPagamentoCupomFiscal(const _REG_QH_CUPOMPS& cupom,
                                                     REG_QH_CUPOM* reg, CQHArqBufferCupom* buffer) {
    if (cupom.ListaPagamento == nullptr) return 0;
    for (uint32_t i = 0; i < cupom.QuantidadePagamento; ++i) {
        const _REG_QH_CUPOM_PAGAMENTOPS& pagamento = cupom.ListaPagamento[i];
        REG_QH_CUPOM_PAGAMENTO disco;
        PsToReg(pagamento, &disco);
        if (pagamento.ListaParcela != nullptr) {
            for (uint32_t p = 0; p < pagamento.QuantidadeParcela; ++p) {
                REG_QH_CUPOM_PARCELA parcela;
                PsToReg(pagamento.ListaParcela[p], &parcela);
                uint32_t posicao = 0;
                if (const long r = Anexa(buffer->ArqCupomParcela, &parcela, &posicao); r < 0) {
                    return r;
                }
                if (p == 0) disco.PonteiroParcela = posicao;
                disco.QuantidadeParcela = p + 1;
            }
        }
        if (pagamento.ListaFormaPagamento != nullptr) {
            for (uint32_t f = 0; f < pagamento.QuantidadeFormaPagamento; ++f) {
                REG_QH_CUPOM_FORMA_PAGAMENTO forma;
                // The form's indices, card data and cheque are written inside this call, into
                // other files, so the forms of one payment remain consecutive even though their
                // children are appended between them.
                if (const long r = GravaFormaPagamentoCupomFiscal(pagamento.ListaFormaPagamento[f],
                                                                  &forma, buffer);
                    r < 0) {
                    return r;
                }
                uint32_t posicao = 0;
                if (const long r = Anexa(buffer->ArqCupomFormaPagto, &forma, &posicao); r < 0) {
                    return r;
                }
                if (f == 0) disco.PonteiroListaFormaPagamento = posicao;
                disco.QuantidadeFormaPagamento = f + 1;
            }
        }
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqCupomPagamento, &disco, &posicao); r < 0) return r;
        if (i == 0) reg->PonteiroPagamento = posicao;
        reg->QuantidadePagamento = i + 1;
    }
    return 0;
}

// Fills `disco` but does not append it: the caller does, because it needs the form's position for
// the payment. PsToReg runs first, so that the pointers and counts set below are the last word on
// those fields.
long CServidorCupomFiscal::GravaFormaPagamentoCupomFiscal(
    const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& forma, REG_QH_CUPOM_FORMA_PAGAMENTO* disco,
    CQHArqBufferCupom* buffer) {
    PsToReg(forma, disco);
    if (forma.ListaIndiceParcela != nullptr) {
        for (uint32_t i = 0; i < forma.QuantidadeIndiceParcela; ++i) {
            REG_QH_CUPOM_INDICE_PARCELA_PAGTO indice;
            PsToReg(forma.ListaIndiceParcela[i], &indice);
            uint32_t posicao = 0;
            if (const long r = Anexa(buffer->ArqCupomIndiceParcelaPagto, &indice, &posicao);
                r < 0) {
                return r;
            }
            if (i == 0) disco->PonteiroIndiceParcela = posicao;
            disco->QuantidadeIndiceParcela = i + 1;
        }
    }
    if (forma.ListaDadosTEF != nullptr) {
        for (uint32_t i = 0; i < forma.QuantidadeDadosTEF; ++i) {
            REG_QH_CUPOM_TEF tef;
            PsToReg(forma.ListaDadosTEF[i], &tef);
            uint32_t posicao = 0;
            if (const long r = Anexa(buffer->ArqCupomTEF, &tef, &posicao); r < 0) return r;
            if (i == 0) disco->PonteiroDadosTEF = posicao;
            disco->QuantidadeDadosTEF = i + 1;
        }
    }
    if (forma.QuantidadeDadosCheque != 0 && forma.ListaDadosCheque != nullptr) {
        uint32_t posicao = 0;
        if (const long r = GravaChequeCupomFiscal(forma.ListaDadosCheque[0], &posicao, buffer);
            r < 0) {
            return r;
        }
        disco->PonteiroDadosCheque = posicao;
    }
    return 0;
}

// The three texts are written first because the cheque's record holds their positions. The
// position of the cheque itself goes to `posicao` through Anexa, which sets it on success alone.
long CServidorCupomFiscal::GravaChequeCupomFiscal(const _REG_QH_CUPOM_CHEQUEPS& cheque,
                                                  uint32_t* posicao, CQHArqBufferCupom* buffer) {
    REG_QH_CUPOM_CHEQUE disco;
    PsToReg(cheque, &disco);
    uint64_t texto = 0;
    if (const long r = GravaArquivoDinamicoCupomFiscal(cheque.TamanhoMensagem, cheque.Mensagem,
                                                       &texto, buffer);
        r < 0) {
        return r;
    }
    disco.PonteiroMensagem = texto;
    if (const long r = GravaArquivoDinamicoCupomFiscal(cheque.TamanhoNomeTitular,
                                                       cheque.NomeTitular, &texto, buffer);
        r < 0) {
        return r;
    }
    disco.PonteiroNomeTitular = texto;
    if (const long r = GravaArquivoDinamicoCupomFiscal(cheque.TamanhoNomeFavorecido,
                                                       cheque.NomeFavorecido, &texto, buffer);
        r < 0) {
        return r;
    }
    disco.PonteiroNomeFavorecido = texto;
    return Anexa(buffer->ArqCupomCheque, &disco, posicao);
}

long CServidorCupomFiscal::GravaClienteCupomFiscal(const _REG_QH_CUPOMPS& cupom, REG_QH_CUPOM* reg,
                                                   CQHArqBufferCupom* buffer) {
    if (cupom.QuantidadeCliente == 0 || cupom.ListaCliente == nullptr) return 0;
    const _REG_QH_CUPOM_DADOS_CLIENTEPS& cliente = cupom.ListaCliente[0];
    REG_QH_CUPOM_DADOS_CLIENTE disco;
    PsToReg(cliente, &disco);
    // Pairs each text with the byte offset of the pointer field that receives its position, so one
    // loop serves the five texts. The copy writes the eight bytes of a uint64_t at that offset, so
    // a field added here must be that wide, and REG_QH_CUPOM_DADOS_CLIENTE must stay a
    // standard-layout type for offsetof.
    const struct {
        uint32_t tamanho;
        const char* texto;
        size_t campo;
    } textos[] = {
        {cliente.TamanhoNomeCliente, cliente.NomeCliente,
         offsetof(REG_QH_CUPOM_DADOS_CLIENTE, PonteiroNomeCliente)},
        {cliente.TamanhoEnderecoCliente, cliente.EnderecoCliente,
         offsetof(REG_QH_CUPOM_DADOS_CLIENTE, PonteiroEnderecoCliente)},
        {cliente.TamanhoBairroCliente, cliente.BairroCliente,
         offsetof(REG_QH_CUPOM_DADOS_CLIENTE, PonteiroBairroCliente)},
        {cliente.TamanhoComplementoCliente, cliente.ComplementoCliente,
         offsetof(REG_QH_CUPOM_DADOS_CLIENTE, PonteiroComplementoCliente)},
        {cliente.TamanhoMunicipioCliente, cliente.MunicipioCliente,
         offsetof(REG_QH_CUPOM_DADOS_CLIENTE, PonteiroMunicipioCliente)},
    };
    for (const auto& t : textos) {
        uint64_t posicao = 0;
        if (const long r = GravaArquivoDinamicoCupomFiscal(t.tamanho, t.texto, &posicao, buffer);
            r < 0) {
            return r;
        }
        // memcpy asks for no alignment of the field. An empty text stores 0 here, meaning no text.
        std::memcpy(reinterpret_cast<char*>(&disco) + t.campo, &posicao, sizeof posicao);
    }
    uint32_t posicao = 0;
    if (const long r = Anexa(buffer->ArqCupomDadosCliente, &disco, &posicao); r < 0) return r;
    reg->PonteiroDadosCliente = posicao;
    return 0;
}

long CServidorCupomFiscal::GravaNotaFiscalCupomFiscal(const _REG_QH_CUPOMPS& cupom,
                                                      REG_QH_CUPOM* reg,
                                                      CQHArqBufferCupom* buffer) {
    if (cupom.QuantidadeNotaFiscal == 0 || cupom.ListaNotaFiscal == nullptr) return 0;
    REG_QH_CUPOM_NOTA_FISCAL disco;
    PsToReg(cupom.ListaNotaFiscal[0], &disco);
    uint32_t posicao = 0;
    if (const long r = Anexa(buffer->ArqCupomNotaFiscal, &disco, &posicao); r < 0) return r;
    reg->PonteiroNotaFiscal = posicao;
    return 0;
}

long CServidorCupomFiscal::GravaEspelhoFiscalCupomFiscal(const _REG_QH_CUPOMPS& cupom,
                                                         REG_QH_CUPOM* reg,
                                                         CQHArqBufferCupom* buffer) {
    // The mirror lines have no children, so they go straight in as one run, linked from the header
    // like the items.
    if (cupom.ListaItemEspelho == nullptr) return 0;
    for (uint32_t i = 0; i < cupom.QuantidadeItemEspelho; ++i) {
        REG_QH_CUPOM_ESPELHO disco;
        PsToReg(cupom.ListaItemEspelho[i], &disco);
        uint32_t posicao = 0;
        if (const long r = Anexa(buffer->ArqCupomEspelho, &disco, &posicao); r < 0) return r;
        if (i == 0) reg->PonteiroItemEspelho = posicao;
        reg->QuantidadeItemEspelho = i + 1;
    }
    return 0;
}

// Stores a text and gives its position, or 0 with a success status when there is nothing to store.
// "Obrigado  " with length 11 is cut at its zero to 10 characters, trimmed to 8 and stored as 9
// bytes with a new zero.
long CServidorCupomFiscal::GravaArquivoDinamicoCupomFiscal(uint32_t tamanho, const char* texto,
                                                           uint64_t* posicao,
                                                           CQHArqBufferCupom* buffer) {
    *posicao = 0;
    if (tamanho == 0 || texto == nullptr) return 0;
    // The length counts the terminating zero; a text ends at its first zero.
    std::string_view t(texto, tamanho);
    // Without a zero in range, find gives npos and substr keeps the full length, so an
    // unterminated text is read no further than `tamanho`.
    t = t.substr(0, t.find('\0'));
    while (!t.empty() && EhEspaco(t.front())) t.remove_prefix(1);
    while (!t.empty() && EhEspaco(t.back())) t.remove_suffix(1);
    // A text of blanks alone counts as absent: no record is written and the position stays 0.
    if (t.empty()) return 0;
    // One byte is kept back for the zero added below, so the stored record is at most
    // kTamanhoMaximoRegistro bytes long.
    if (t.size() > CQHArqDyn::kTamanhoMaximoRegistro - 1)
        t = t.substr(0, CQHArqDyn::kTamanhoMaximoRegistro - 1);
    // Stored with its zero, as the interface carries it.
    std::string registro(t);
    registro.push_back('\0');
    int64_t indice = 0;
    if (const int e =
            buffer->ArqCupomTexto.GravaRegistro(&indice, registro.data(), registro.size());
        e != 0) {
        return StatusArquivo(e);
    }
    *posicao = static_cast<uint64_t>(indice);
    return 0;
}
