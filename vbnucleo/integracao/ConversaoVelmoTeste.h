#pragma once
// Test helpers of the ERP conversions: access to the private conversions and
// a field table checker (each local field's offset, width and source, every
// other byte zero).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "vbnucleo/base/FuncoesData.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

// Reaches the private conversions of the class.
struct AcessoAtualizaDadosVelmo {
    template <class... A>
    static auto DadosToReg(CQHAtualizaDadosVelmo& o, A&&... a) {
        return o.DadosToReg(std::forward<A>(a)...);
    }
    static int32_t Itens(CQHAtualizaDadosVelmo& o, const CQHVQDadosNotaFiscal& n,
                         _REG_QH_NOTA_FISCALPS* d) {
        return o.ConverteListaItensNotaFiscal(n, d);
    }
    static int32_t Faturas(CQHAtualizaDadosVelmo& o, const CQHVQDadosNotaFiscal& n,
                           _REG_QH_NOTA_FISCALPS* d) {
        return o.ConverteListaFaturasNotaFiscal(n, d);
    }
    static int32_t Mensagens(CQHAtualizaDadosVelmo& o, const CQHVQDadosNotaFiscal& n,
                             _REG_QH_NOTA_FISCALPS* d) {
        return o.ConverteListaMensagensNFeNotaFiscal(n, d);
    }
    static int32_t AtoCotepe(CQHAtualizaDadosVelmo& o, const CQHVQDadosAtoCotepe& n,
                             _REG_QH_DADOS_ATO_COTEPEPS* d) {
        return o.ConverteAtoCotepe(n, d);
    }
    static void FiltroNatureza(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS& f, uint16_t filial,
                               FiltroNaturezaVelmo* erp) {
        CQHAtualizaDadosVelmo::MontaFiltroNatureza(f, filial, erp);
    }
    static int32_t ParaVelmo(CQHAtualizaDadosVelmo& o, const _REG_QH_FILTRO_LIMITE_CREDITOPS& f,
                             FiltroLimiteCreditoVelmo* erp) {
        return o.RegQHToRegVelmo(f, erp);
    }
    static int32_t Danfe(CQHAtualizaDadosVelmo& o, const CQHVQDadosNotaFiscal& n,
                         _REG_QH_NOTA_FISCALPS* d) {
        return o.ConverteListaBytesDanfeNotaFiscal(n, d);
    }
};

namespace conversao_teste {

using A = AcessoAtualizaDadosVelmo;

// How a local field is made of its ERP source.
enum class Regra {
    Igual,     // same bytes; a narrower source is zero-extended
    Texto,     // strncpy with the field's width as limit
    Data,      // ERP day number to yyyymmdd
    Soma,      // sum of two CURRENCY sources
    Derivado,  // checked by its own test
};

struct Linha {
    std::size_t destino;
    std::size_t largura;
    Regra regra;
    std::size_t origem = 0;
    std::size_t larguraOrigem = 0;
    std::size_t origem2 = 0;
};

// Every byte of the ERP record set to a non-zero value, so every text fills
// its field and every misplaced byte shows; pointers and list counts are
// cleared afterwards by the caller.
template <class R>
void Embaralha(R& r, unsigned semente) {
    auto* b = reinterpret_cast<uint8_t*>(&r);
    for (std::size_t i = 0; i < sizeof(R); ++i)
        b[i] = static_cast<uint8_t>(1 + (semente * 31u + i * 7u + (i >> 8)) % 255u);
}

inline uint32_t DataEsperada(uint16_t dia) {
    if (dia == 0) return 0;
    CQHDataEx d;
    d.SetDataCompacta(dia);
    return d.GetData();
}

template <class D, class O>
void Confere(const D& destino, const O& origem, const std::vector<Linha>& linhas) {
    const auto* d = reinterpret_cast<const uint8_t*>(&destino);
    const auto* o = reinterpret_cast<const uint8_t*>(&origem);
    std::vector<bool> coberto(sizeof(D), false);
    for (const Linha& l : linhas) {
        SCOPED_TRACE("local offset " + std::to_string(l.destino));
        ASSERT_LE(l.destino + l.largura, sizeof(D));
        for (std::size_t i = 0; i < l.largura; ++i) coberto[l.destino + i] = true;
        switch (l.regra) {
        case Regra::Igual:
            for (std::size_t i = 0; i < l.largura; ++i)
                EXPECT_EQ(d[l.destino + i], i < l.larguraOrigem ? o[l.origem + i] : 0) << i;
            break;
        case Regra::Texto: {
            const auto* texto = reinterpret_cast<const char*>(o + l.origem);
            std::size_t n = ::strnlen(texto, l.larguraOrigem);
            if (n > l.largura) n = l.largura;
            for (std::size_t i = 0; i < l.largura; ++i)
                EXPECT_EQ(d[l.destino + i], i < n ? o[l.origem + i] : 0) << i;
            break;
        }
        case Regra::Data: {
            uint16_t dia;
            uint32_t data;
            std::memcpy(&dia, o + l.origem, 2);
            std::memcpy(&data, d + l.destino, 4);
            EXPECT_EQ(data, DataEsperada(dia));
            break;
        }
        case Regra::Soma: {
            int64_t a, b, s;
            std::memcpy(&a, o + l.origem, 8);
            std::memcpy(&b, o + l.origem2, 8);
            std::memcpy(&s, d + l.destino, 8);
            EXPECT_EQ(s, a + b);
            break;
        }
        case Regra::Derivado:
            break;
        }
    }
    for (std::size_t i = 0; i < sizeof(D); ++i) {
        if (coberto[i]) continue;
        EXPECT_EQ(d[i], 0) << "byte " << i << " is not filled by any rule";
    }
}

#define DE(campo) offsetof(O, campo), sizeof(O::campo)
#define IG(off, w, campo) Linha{off, w, Regra::Igual, DE(campo)}
#define TX(off, w, campo) Linha{off, w, Regra::Texto, DE(campo)}
#define DT(off, campo) Linha{off, 4, Regra::Data, DE(campo)}

// The test's own valid ERP day number.
inline uint16_t Dia(int ano, int mes, int dia) { return CalculaDataCompacta(ano, dia, mes); }

}  // namespace conversao_teste
