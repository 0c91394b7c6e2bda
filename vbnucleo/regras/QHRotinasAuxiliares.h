#pragma once
// CQHRotinasAuxiliares: static helpers of the sale rules. The tax-rate
// look-ups pick, from a product's lists, the entry that applies to a sale
// (a branch's own entry before the default entry of branch 0); each clears
// its output first and leaves it cleared when nothing applies.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHTextoPS.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHRotinasAuxiliares {
public:
    CQHRotinasAuxiliares() = default;
    virtual ~CQHRotinasAuxiliares() = default;

    static void GetAliquotaICMS(uint32_t filial, const std::string& estado,
                                const CQHDadosProdutoServico* produto,
                                CQHDadosProdutoServicoICMS* saida);
    static void GetAliquotaIPI(uint32_t filial, const CQHDadosProdutoServico* produto,
                               CQHDadosProdutoServicoIPI* saida);
    static void GetAliquotaISS(uint32_t municipio, const CQHDadosProdutoServico* produto,
                               CQHDadosProdutoServicoISS* saida);
    static void GetAliquotaPIS(uint32_t filial, uint32_t data, const CQHDadosProdutoServico* produto,
                               CQHDadosProdutoServicoPisCofins* saida);
    static void GetAliquotaCOFINS(uint32_t filial, uint32_t data,
                                  const CQHDadosProdutoServico* produto,
                                  CQHDadosProdutoServicoPisCofins* saida);
    static void GetPisCofinsVigente(uint32_t filial, uint32_t data,
                                    const T_Lista<CQHDadosProdutoServicoPisCofins>& lista,
                                    CQHDadosProdutoServicoPisCofins* saida);
    static void GetInfoFiscalFilial(uint32_t filial, const CQHDadosProdutoServico* produto,
                                    CQHDadosProdutoServicoInfoFiscal* saida);
    static void GetInfoExtraFilial(uint32_t filial, const CQHDadosProdutoServico* produto,
                                   CQHDadosProdutoServicoInfoExtra* saida);
    static uint8_t GetSituacaoTributariaISSQN() { return 'S'; }
    // CST 1, 2, 5: rate % of the base; CST 3: rate per unit; else 0. Taken
    // in doubles and kept at four decimals.
    static CY CalculaPisCofins(uint16_t cst, CY aliquota, CY base, CY quantidade);

    // Shortcut keys (QHRotinasAuxiliaresAtalhos.cpp), over the default table.
    // Screens with commands, in the settings dialog's order.
    static void GetListaTelas(T_Lista<unsigned long>* lista);
    // Empty for a screen without commands.
    static void GetListaComandos(unsigned long tela, T_Lista<unsigned long>* lista);
    static std::string GetDescricaoTela(unsigned long tela);
    static std::string GetDescricaoComando(unsigned long comando);
    // Key, modifier and shown flag of the row's command on the row's screen.
    static void RestaurarAtalho(CQHDadosAtalho* atalho);
    // "Ctrl+Shift+Alt+" then F1..F12, a digit or a letter.
    static std::string AtalhoToString(CQHDadosAtalho* atalho);
    static bool EhTeclaValida(unsigned char tecla);
    static bool EhTeclaNumero(unsigned char tecla) { return tecla >= 48 && tecla <= 57; }
    static bool EhTeclaNumpad(unsigned char tecla) { return tecla >= 96 && tecla <= 105; }
    static bool EhTeclaAlfabetica(unsigned char tecla) { return tecla >= 65 && tecla <= 90; }
    static bool EhTeclaAlfanumerica(unsigned char tecla) {
        return EhTeclaAlfabetica(tecla) || EhTeclaNumero(tecla);
    }
    static bool EhTeclaFuncao(unsigned char tecla) { return tecla >= 112 && tecla <= 123; }
    static std::string RegToString(const _REG_QH_TEXTOPS& reg);
    // Zero-fills the struct; a non-empty text gets a new[] zero-terminated
    // copy (both allocator choices are array new here; see QHTextoPS.h).
    // 0, or E_OUTOFMEMORY.
    static long StringToReg(const std::string& texto, _REG_QH_TEXTOPS* reg, bool heap);
};
