#pragma once
// The recovery file of the open coupon written as the engine needs it at
// every step of a sale: the same bytes and the same atomic replace as
// CQHGeradorXMLCupomFiscal::GravarCupomFiscal, but the entries of the two
// lists that grow with the sale (the items and their mirror) are kept
// printed between writes and printed again only when they change, so an
// item sold costs no more than its own print. Keep one object for the life
// of the engine; one thread at a time.

#include <cstddef>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCupomEspelho.h"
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
    // The prints of a kept list's first `quantas` entries, one after the
    // other: the file's lines and the digest input.
    struct Juntas {
        std::string arquivo, compacto;
        size_t quantas = 0;
    };
    // One kept list: each entry as last printed, the record it was printed
    // from (its index is its place here) and its two prints, with where they
    // end in the joined texts.
    template <class Registro>
    struct ListaImpressa : Juntas {
        struct Entrada {
            Registro registro;
            std::string arquivo, compacto;
            size_t fimArquivo = 0, fimCompacto = 0;
        };
        std::vector<Entrada> entradas;

        // Brings the entries and the joined texts to n records (le(i) is the
        // i-th), printing with monta(record, i) only those whose record
        // differs from the one printed; false when monta failed.
        template <class Le, class Monta>
        bool Atualiza(size_t n, Le le, Monta monta);
        void Esquece() {
            entradas.clear();
            quantas = 0;
        }
    };

    CQHGeradorXMLCupomFiscal m_gerador;
    ListaImpressa<CQHDadosCupomItem> m_itens;
    ListaImpressa<CQHDadosCupomEspelho> m_espelho;
    // The file whose leftover temporaries were already removed.
    std::string m_caminhoLimpo;
};
