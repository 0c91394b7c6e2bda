#pragma once
// The recovery file of the open coupon written as the engine needs it at
// every step of a sale: the same bytes and the same atomic replace as
// CQHGeradorXMLCupomFiscal::GravarCupomFiscal, but the items already printed
// are kept between writes and printed again only when they change, so an
// item sold costs no more than its own print. Keep one object for the life
// of the engine; one thread at a time.

#include <cstddef>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

class CQHDadosCupom;

class CQHGravadorXMLCupomFiscal {
public:
    CQHGravadorXMLCupomFiscal() = default;
    CQHGravadorXMLCupomFiscal(const CQHGravadorXMLCupomFiscal&) = delete;
    CQHGravadorXMLCupomFiscal& operator=(const CQHGravadorXMLCupomFiscal&) = delete;

    // Replaces the file of serial with the coupon (only read), as
    // CQHGeradorXMLCupomFiscal::GravarCupomFiscal does: false, with the file
    // untouched, when the serial is refused or the digest or the write fails.
    bool GravarCupomFiscal(const std::string& serial, const CQHDadosCupom* cupom);

private:
    // One item as last printed: the record it was printed from (its index is
    // its place here) and its two prints, with where they end in the joined
    // texts below.
    struct ItemImpresso {
        CQHDadosCupomItem registro;
        std::string arquivo, compacto;
        size_t fimArquivo = 0, fimCompacto = 0;
    };

    // Brings m_itens and the joined texts to the coupon's items, printing
    // only the entries whose record differs from the one printed.
    bool AtualizaItens(const CQHDadosCupom& cupom);

    CQHGeradorXMLCupomFiscal m_gerador;
    std::vector<ItemImpresso> m_itens;
    // The prints of m_itens[0, m_juntos), one after the other: the file's
    // lines and the digest input.
    std::string m_itensArquivo, m_itensCompacto;
    size_t m_juntos = 0;
    // The file whose leftover temporaries were already removed.
    std::string m_caminhoLimpo;
};
