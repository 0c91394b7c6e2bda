/*
 * Decides whether the texts of a call that stores coupons may be written. TextosGravaveis picks
 * the operations concerned, decodes their argument into a coupon or a list, and passes each coupon
 * to CupomGravavel, which looks for control bytes text by text. The arguments are only read here.
 */
#include "vbnucleo/canal/TextosCanal.h"

#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/T_Lista.h"

namespace canal {

namespace {

bool SemControle(const std::string& texto) {
    for (const char c : texto) {
        // Where char is signed, an accented letter such as 0xE3 would be negative and fall below
        // 0x20 without this cast.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

// The first text with a control byte settles the answer for the whole coupon.
bool CupomGravavel(const CQHDadosCupom& cupom) {
    for (int i = 0; i < cupom.GetQuantidadeCliente(); ++i) {
        const CQHDadosCupomDadosCliente& c = cupom.GetRefCliente(i);
        for (const std::string& texto :
             {c.GetNomeCliente(), c.GetCpfCnpj(), c.GetEnderecoCliente(), c.GetBairroCliente(),
              c.GetComplementoCliente(), c.GetMunicipioCliente(), c.GetUF()}) {
            if (!SemControle(texto)) return false;
        }
    }
    for (int i = 0; i < cupom.GetQuantidadeItem(); ++i) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(i);
        const _REG_QH_CUPOM_ITEMPS& d = item.GetDados();
        for (const std::string& texto :
             {item.GetComplemento(), leiaute::LeTexto(d.CodigoAliquota),
              leiaute::LeTexto(d.CodigoSituacaoTributaria), leiaute::LeTexto(d.CodigoCSOSN),
              leiaute::LeTexto(d.CodigoTributacaoSaidaIPI), leiaute::LeTexto(d.CodigoCFOP)}) {
            if (!SemControle(texto)) return false;
        }
    }
    // The message comes from the message register, lines and all.
    return SemControle(cupom.GetInfoEquipamento()) && SemControle(cupom.GetMD5_Emissor());
}

}  // namespace

bool TextosGravaveis(EOperacaoAcesso operacao, const std::string& argumentos) {
    if (operacao != OperacaoAcesso_GravaCupomFiscal &&
        operacao != OperacaoAcesso_GravaListaCupomFiscal) {
        return true;
    }
    CLeitorCanal leitor(argumentos.data(), argumentos.size());
    // The one argument, a pointer: whether the caller gave it, then its value.
    uint8_t presente = 0;
    // Without a value behind the pointer there is no text to judge, so the call passes on.
    if (!leitor.LeInteiro(presente) || presente != 1) return true;
    if (operacao == OperacaoAcesso_GravaCupomFiscal) {
        CQHDadosCupom cupom;
        // The order matters: the coupon is examined only after it decoded in full.
        return !Decodifica(leitor, cupom) || CupomGravavel(cupom);
    }
    if (operacao == OperacaoAcesso_GravaListaCupomFiscal) {
        T_Lista<CQHDadosCupom> cupons;
        if (!Decodifica(leitor, cupons)) return true;
        // One refused coupon refuses the whole list; an empty list passes.
        for (int i = 0; i < cupons.GetQuantidade(); ++i) {
            if (!CupomGravavel(cupons.GetRef(i))) return false;
        }
    }
    return true;
}

}  // namespace canal
