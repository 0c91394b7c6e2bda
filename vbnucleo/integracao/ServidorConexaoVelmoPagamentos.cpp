// Payment forms (sorted by description) and payment conditions with their
// instalments (file order).
#include <algorithm>
#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

// Both record sizes are in bytes, and the converters below read at fixed offsets inside them: the
// highest is 97 for a form and 95 for a condition. Changing a size or an offset means checking the
// other.
constexpr uint32_t kTamanhoForma = 144;
constexpr uint32_t kTamanhoCondicao = 128;
constexpr uint32_t kTamanhoParcela = 16;
// Bit of the flags argument that asks for the instalments. Without it a condition comes back with
// QuantidadeParcela 0 and a null ListaParcela, even when its record counts some.
constexpr uint16_t kLeParcelas = 0x0002;

// Decodes one raw record by byte offset. PonteiroFormaPagto is not stored in the record: it is the
// record's own position, handed in by the caller. The memset comes first so that whatever no copy
// fills reads as zero. Byte 96 is not copied, as only the filter uses it.
void RegToPsForma(uint32_t posicao, const uint8_t* r, _REG_QH_FORMA_PAGAMENTOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    ps->PonteiroFormaPagto = posicao;
    CopiaCampo(&ps->PonteiroVelmoFormaPagto, r, 0);
    CopiaCampo(&ps->PonteiroVelmoAdminSacado, r, 4);
    CopiaCampo(&ps->PonteiroAdminSacado, r, 8);
    CopiaTextoEm(ps->Codigo, sizeof ps->Codigo, r, 12);
    CopiaTextoEm(ps->Descricao, sizeof ps->Descricao, r, 24);
    CopiaTextoEm(ps->TotalizadorTEF, sizeof ps->TotalizadorTEF, r, 76);
    ps->EmitirCNFVinculado = r[92];
    ps->TipoPagamento = r[93];
    ps->TipoTEF = r[94];
    ps->TipoConsultaCheque = r[95];
    ps->TipoContaAdminSacado = r[97];
}

// The criteria are joined by AND, and a zero or empty one sets no limit. Byte 96 works the other
// way round: a record with it set is dropped unless the filter asks for such records.
bool VerificaFiltroFormaPagto(uint32_t posicao, const uint8_t* r,
                              const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro) {
    if (r[96] != 0 && filtro.IncluirNaoUtilizadasECF == 0) return false;
    if (filtro.PonteiroFormaPagto != 0 && filtro.PonteiroFormaPagto != posicao) return false;
    if (filtro.PonteiroVelmoFormaPagto != 0 && filtro.PonteiroVelmoFormaPagto != U32(r, 0)) {
        return false;
    }
    if (filtro.Codigo[0] != '\0' &&
        !TextoIgual(filtro.Codigo, reinterpret_cast<const char*>(r + 12), 12)) {
        return false;
    }
    // The description is matched by words, not as a whole: "PRE cheque" finds "Cheque pre".
    const std::string palavras = Texto(filtro.Descricao, sizeof filtro.Descricao);
    return palavras.empty() || VerificaFiltroTexto(Texto(r + 24, 52), palavras);
}

// The first instalment's position (offset 12) and the instalment count (offset 20) are left out on
// purpose of this conversion: the count and list in ps stay zero until LeCondicaoPagamentoParcela
// really loads them, so the count never promises entries that are not there.
void RegToPsCondicao(uint32_t posicao, const uint8_t* r, _REG_QH_CONDICAO_PAGAMENTOPS* ps) {
    std::memset(ps, 0, sizeof *ps);
    CopiaCampo(&ps->PercentualDescAcresc, r, 0);
    ps->PonteiroCondicaoPagto = posicao;
    CopiaCampo(&ps->PonteiroVelmoCondicaoPagto, r, 8);
    CopiaCampo(&ps->DataValidade, r, 16);
    CopiaTextoEm(ps->Codigo, sizeof ps->Codigo, r, 24);
    CopiaTextoEm(ps->Nome, sizeof ps->Nome, r, 36);
    // Record bytes 88 to 94 are copied as one block starting at TipoVistaPrazo, so the members
    // that occupy those seven bytes must keep the record's order with no padding. Byte 95 stays
    // behind; the filter tests it.
    std::memcpy(&ps->TipoVistaPrazo, r + 88, 7);
}

}  // namespace

// Three-way result: negative when a sorts first. Letter case does not decide the order, since
// "cartao credito" comes before "Cheque pre", which a plain byte comparison would reverse.
int CServidorConexaoVelmo::OrdenaNomeFormaPagamento(const _REG_QH_FORMA_PAGAMENTOPS& a,
                                                    const _REG_QH_FORMA_PAGAMENTOPS& b) {
    return ComparaTexto(a.Descricao, b.Descricao, sizeof a.Descricao);
}

// Reads by position and applies no filter, so it also returns forms that the search leaves out.
// The output is zeroed before anything can fail; after an error it holds no stale data.
long CServidorConexaoVelmo::LeFormaPagto(uint32_t posicao, _REG_QH_FORMA_PAGAMENTOPS* forma) {
    std::memset(forma, 0, sizeof *forma);
    CQHArqBufferFormaPagto buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoForma);
    if (const long r = LeRegistro(buffer.ArqFormaPagto, posicao, &registro); r < 0) return r;
    RegToPsForma(posicao, registro.data(), forma);
    return 0;
}

// Opens the file, collects the matching records in a vector, sorts them and hands them over as the
// caller's list, to be freed with LiberaLista. The list is emptied first, so an early return
// leaves nothing to free.
long CServidorConexaoVelmo::BuscaFormasPagto(const _REG_QH_FILTRO_FORMA_PAGAMENTOPS& filtro,
                                             _REG_QH_LISTA_FORMA_PAGAMENTOPS* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferFormaPagto buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_FORMA_PAGAMENTOPS> elementos;
    const long r = Varre(
        buffer.ArqFormaPagto, kTamanhoForma,
        [&](uint32_t p, const uint8_t* reg) { return VerificaFiltroFormaPagto(p, reg, filtro); },
        [](uint32_t p, const uint8_t* reg, _REG_QH_FORMA_PAGAMENTOPS* ps) {
            RegToPsForma(p, reg, ps);
            return 0L;
        },
        &elementos);
    if (r < 0) return r;
    // The predicate must stay strict: "<= 0" would break the ordering std::sort requires. The sort
    // is not stable, so forms with equal descriptions may come in either order.
    std::sort(elementos.begin(), elementos.end(),
              [](const auto& a, const auto& b) { return OrdenaNomeFormaPagamento(a, b) < 0; });
    if (const long e = EntregaLista(&elementos, lista); e < 0) return e;
    // The status of the opening is returned rather than 0, so a non-negative status other than 0
    // still reaches the caller.
    return abertura;
}

long CServidorConexaoVelmo::ExisteFormaPagto(const std::u16string& codigo,
                                             _REG_QH_FORMA_PAGAMENTOPS* forma) {
    return ExisteFormaPagto(Ansi(codigo), forma);
}

// Finding nothing is not an error: the status is that of the search and the form stays all zero,
// so callers tell by PonteiroFormaPagto.
long CServidorConexaoVelmo::ExisteFormaPagto(const std::string& codigo,
                                             _REG_QH_FORMA_PAGAMENTOPS* forma) {
    std::memset(forma, 0, sizeof *forma);
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    // Copies at most the field's size, so a longer code is cut. The filter was zeroed, which ends
    // a shorter code.
    std::memcpy(filtro.Codigo, codigo.data(), std::min(codigo.size(), sizeof filtro.Codigo));
    _REG_QH_LISTA_FORMA_PAGAMENTOPS lista{};
    const long r = BuscaFormasPagto(filtro, &lista);
    // With several matches the first by description wins. The element is copied before the list is
    // freed.
    if (r >= 0 && lista.Quantidade > 0) *forma = lista.Lista[0];
    LiberaLista(&lista);
    return r;
}

// A condition's instalments lie one after another in their own file: with first position 5 and
// count 2, records 5 and 6 are read. The flag or a zero count ends the call with success and ps
// untouched.
long CServidorConexaoVelmo::LeCondicaoPagamentoParcela(const uint8_t* registro,
                                                       _REG_QH_CONDICAO_PAGAMENTOPS* ps,
                                                       CQHArqBufferCondicaoPagto* buffer,
                                                       uint16_t flags) {
    const uint32_t primeira = U32(registro, 12);
    const uint32_t n = U32(registro, 20);
    if ((flags & kLeParcelas) == 0 || n == 0) return 0;
    auto* parcelas = AlocaArray<_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS>(n);
    if (parcelas == nullptr) return E_OUTOFMEMORY;
    // The array is attached to ps before the reads, so when one of them fails the caller can still
    // reach it and free it.
    ps->ListaParcela = parcelas;
    ps->QuantidadeParcela = n;
    std::vector<uint8_t> parcela(kTamanhoParcela);
    for (uint32_t i = 0; i < n; ++i) {
        // The sum is made in 64 bits: in 32 bits a large first position would wrap round to a low,
        // existing record.
        if (const long r = LeRegistro(buffer->ArqCondicaoParcelas, int64_t{primeira} + i, &parcela);
            r < 0) {
            return r;
        }
        CopiaCampo(&parcelas[i].PercentualParcela, parcela.data(), 0);
        CopiaCampo(&parcelas[i].QtdDias, parcela.data(), 8);
    }
    return 0;
}

// Byte 95 rejects the record outright; unlike the forms' filter, this one has no option to let it
// in.
bool CServidorConexaoVelmo::VerificaFiltroCondicaoPagto(
    uint32_t posicao, const uint8_t* r, const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro) {
    if (r[95] != 0) return false;
    if (filtro.PonteiroCondicaoPagto != 0 && filtro.PonteiroCondicaoPagto != posicao) return false;
    if (filtro.PonteiroVelmoCondicaoPagto != 0 && filtro.PonteiroVelmoCondicaoPagto != U32(r, 8)) {
        return false;
    }
    // Compared with the count stored in the record, not with the loaded list, so it works whatever
    // the flags are.
    if (filtro.QuantidadeParcela != 0 && filtro.QuantidadeParcela != U32(r, 20)) return false;
    if (filtro.Codigo[0] != '\0' &&
        !TextoIgual(filtro.Codigo, reinterpret_cast<const char*>(r + 24), 12)) {
        return false;
    }
    const std::string palavras = Texto(filtro.Nome, sizeof filtro.Nome);
    if (!palavras.empty() && !VerificaFiltroTexto(Texto(r + 36, 52), palavras)) return false;
    // Dates are yyyymmdd numbers, so they compare in calendar order. Zero means no end date, and
    // the last day still counts: on 20261214 a condition dated 20261214 passes and one dated
    // 20261213 does not.
    const uint32_t validade = U32(r, 16);
    if (filtro.SomenteValidas != 0 && validade != 0 && validade < Hoje()) return false;
    return true;
}

// Unfiltered read by position. The caller owns ListaParcela and frees it with delete[], also when
// the status comes from an instalment that could not be read.
long CServidorConexaoVelmo::LeCondicaoPagto(uint32_t posicao,
                                            _REG_QH_CONDICAO_PAGAMENTOPS* condicao,
                                            uint16_t flags) {
    std::memset(condicao, 0, sizeof *condicao);
    CQHArqBufferCondicaoPagto buffer;
    if (const long r = AbreBuffer(&buffer); r < 0) return r;
    std::vector<uint8_t> registro(kTamanhoCondicao);
    if (const long r = LeRegistro(buffer.ArqCondicaoPagto, posicao, &registro); r < 0) return r;
    RegToPsCondicao(posicao, registro.data(), condicao);
    return LeCondicaoPagamentoParcela(registro.data(), condicao, &buffer, flags);
}

long CServidorConexaoVelmo::BuscaCondicaoPagto(const _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                                               _REG_QH_LISTA_CONDICAO_PAGAMENTOPS* lista,
                                               uint16_t flags) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    CQHArqBufferCondicaoPagto buffer;
    const long abertura = AbreBuffer(&buffer);
    if (abertura < 0) return abertura;
    std::vector<_REG_QH_CONDICAO_PAGAMENTOPS> elementos;
    const long r = Varre(
        buffer.ArqCondicaoPagto, kTamanhoCondicao,
        [&](uint32_t p, const uint8_t* reg) { return VerificaFiltroCondicaoPagto(p, reg, filtro); },
        [&](uint32_t p, const uint8_t* reg, _REG_QH_CONDICAO_PAGAMENTOPS* ps) {
            RegToPsCondicao(p, reg, ps);
            const long s = LeCondicaoPagamentoParcela(reg, ps, &buffer, flags);
            // The cleanup after the scan covers just what is in elementos. The element that failed
            // is freed here, which relies on Varre not having added it; otherwise it would be
            // freed twice.
            if (s < 0) delete[] ps->ListaParcela;
            return s;
        },
        &elementos);
    if (r < 0) {
        // The vector destroys the structs but not the arrays they point to, so these are released
        // by hand.
        for (auto& e : elementos) delete[] e.ListaParcela;
        return r;
    }
    // Until the delivery succeeds the instalment arrays still belong to elementos; afterwards they
    // belong to the list.
    if (const long e = EntregaLista(&elementos, lista); e < 0) {
        for (auto& c : elementos) delete[] c.ListaParcela;
        return e;
    }
    return abertura;
}

long CServidorConexaoVelmo::ExisteCondicaoPagto(const std::u16string& codigo,
                                                _REG_QH_CONDICAO_PAGAMENTOPS* condicao,
                                                uint16_t flags) {
    return ExisteCondicaoPagto(Ansi(codigo), condicao, flags);
}

// Takes the first match in file order. As with the forms, an unknown code gives a non-negative
// status and a zeroed condition.
long CServidorConexaoVelmo::ExisteCondicaoPagto(const std::string& codigo,
                                                _REG_QH_CONDICAO_PAGAMENTOPS* condicao,
                                                uint16_t flags) {
    std::memset(condicao, 0, sizeof *condicao);
    _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    std::memcpy(filtro.Codigo, codigo.data(), std::min(codigo.size(), sizeof filtro.Codigo));
    _REG_QH_LISTA_CONDICAO_PAGAMENTOPS lista{};
    const long r = BuscaCondicaoPagto(filtro, &lista, flags);
    if (r >= 0 && lista.Quantidade > 0) {
        // The instalments go with the first element to the caller.
        *condicao = lista.Lista[0];
        // LiberaListaCondicaoPagto frees the arrays still attached to the list; without this reset
        // the caller's pointer would dangle.
        lista.Lista[0].ListaParcela = nullptr;
        lista.Lista[0].QuantidadeParcela = 0;
    }
    LiberaListaCondicaoPagto(&lista);
    return r;
}
