/*
 * Turns numeric and one-letter codes into the texts shown for them, and returns the developer and
 * program data held in the VB_PAF_ constants. The table-backed functions hand their code to
 * Procura, which gives an empty string for a code without a row. The letter functions return an
 * accepted letter as a string and anything else as empty. Formata punctuates the CNPJ and the CEP.
 * The tables are constant, so calls depend on no earlier call.
 */
#include "vbnucleo/base/QHTabelasCodigo.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// texto points to a string literal, which lives as long as the program; Procura makes the copy
// that callers receive.
struct Linha {
    int codigo;
    const char* texto;
};

// N is deduced from the array, so a row can be added without touching a count. The search goes row
// by row and the first match wins, so codes may have gaps or be out of order, but a repeated code
// would hide its later row.
template <size_t N>
std::string Procura(const Linha (&tabela)[N], int codigo) {
    for (const Linha& l : tabela)
        if (l.codigo == codigo) return l.texto;
    return {};
}

// Codes 22 and 23 have no row and give an empty name.
const Linha kEventosECF[] = {
    {1, "Abertura do Dia"},
    {2, "Leitura X"},
    {3, "Suprimento"},
    {4, "Sangria"},
    {5, "Abertura CF"},
    {6, "Cancelamento CF Anterior"},
    {7, "CF Cancelado"},
    {8, "LMF Data"},
    {9, "LMF Reducao Z"},
    {10, "Suporte ZV"},
    {11, "Finalização CF"},
    {12, "CNF Vinculado"},
    {13, "Fechamento do Dia"},
    {14, "Fechamento do Dia : Erro"},
    {15, "Fechamento do Dia : OK"},
    {16, "Mapa Resumo : Erro"},
    {17, "Mapa Resumo : OK"},
    {18, "INF Mapa Resumo"},
    {19, "INF Mapa Resumo : Erro"},
    {20, "REL Tipo 60 : Erro Processo"},
    {21, "Troca de Operador"},
    {24, "Sangria Cheque"},
    {25, "Rel.Gerencial"},
    {26, "Rel.Gerencial: TEF"},
    {27, "Rel.Gerencial: Parâmetros Configuração"},
    {28, "Rel.Gerencial: Impressão de DAV"},
    {29, "Rel.Gerencial: Meios de Pagto."},
    {30, "Rel.Gerencial: DAV Emitidos"},
    {31, "Rel.Gerencial: DAV-OS Emitidos"},
    {32, "Rel.Gerencial: Identificação PAF-ECF"},
    {33, "Rel.Gerencial: Promissória"},
    {34, "Comprovante de Crédito"},
    {35, "Rel.Gerencial: Impressão de DAV-OS"},
};

// The codes are powers of two, but Procura compares the whole value: 3, that is 1 + 2, gives an
// empty string and not two names.
const Linha kTiposPagamento[] = {{1, "Dinheiro"}, {2, "Cheque"}, {4, "TEF"}, {8, "Outro"}};

// Single bits again, matched whole. 128 is the highest bit that fits the uint8_t parameter, so a
// further origin of this kind would need a wider type.
const Linha kOrigensDocumento[] = {
    {1, "Caixa"},   {2, "PV"},         {4, "DAV"},          {8, "Tela RVM"},
    {16, "DAV-OS"}, {32, "NF Avulsa"}, {64, "Nota Manual"}, {128, "Tela Cupom"},
};

// A sum such as 4 + 8 = 12 finds no row here either.
const Linha kMovimentosCaixa[] = {
    {1, "Sangria"}, {2, "Suprimento"}, {4, "Abertura do dia"}, {8, "Sangria de Cheque"}};

// Zero is a real status here, not "unknown". 6 equals 2 + 4, cancelled plus invoice, and needs its
// own row because Procura does not split sums; 3 and 5 have none and give an empty string.
const Linha kSituacoesCupom[] = {
    {0, "Não Gravado"},        {1, "Emitido"}, {2, "Cancelado"}, {4, "Nota Fiscal"},
    {6, "NF c/ CF Cancelado"},
};

// Unlike the coupon table, this one has no row for 0, so an item with that status gets an empty
// name.
const Linha kSituacoesItem[] = {{1, "Emitido"}, {2, "Cancelado"}};

const Linha kTotalizadoresECF[] = {
    {1, "Geral"},
    {2, "Parcial Não Fiscal"},
    {3, "Desconto Não Fiscal"},
    {4, "Acréscimo Não Fiscal"},
    {5, "Cancelamento Não Fiscal"},
    {6, "Parcial Tributado ICMS"},
    {7, "Isenção ICMS"},
    {8, "Não Incidência ICMS"},
    {9, "Substituição Tributária ICMS"},
    {10, "Desconto ICMS"},
    {11, "Acréscimo ICMS"},
    {12, "Cancelamento ICMS"},
    {13, "Parcial Tributado ISSQN"},
    {14, "Isenção ISSQN"},
    {15, "Não Incidência ISSQN"},
    {16, "Substituição Tributária ISSQN"},
    // The reports show these two spelt so.
    {17, "Desconto ISSNQ"},
    {18, "Acréscimo ISSNQ"},
    {19, "Cancelamento ISSQN"},
};

// The codes from 10 are credit and those from 20 debit, with gaps between and inside the groups. A
// code in a gap, such as 23, gives an empty string, not the text of 0 or 99.
const Linha kTransacoesTEF[] = {
    {0, "Outra operação administrativa"},
    {1, "Fechamento / Finalização"},
    {10, "Crédito - Vista"},
    {11, "Crédito - Parcelado Estabelecimento"},
    {12, "Crédito - Parcelado Emissor"},
    {13, "Pré-autorizacao com cartão de crédito"},
    {20, "Débito - Vista"},
    {21, "Débito - Pré-datado"},
    {22, "Débito - Parcelado Estabelecimento"},
    {24, "Débito - Pré-datado forçado"},
    {30, "Outro tipo de cartão"},
    {40, "CDC / débito parcelado pelo Emissor"},
    {41, "Consulta CDC / débito parcelado pelo Emissor"},
    {60, "Voucher / PAT"},
    {70, "Consulta de cheque"},
    {71, "Garantia de cheque"},
    {99, "Não definido(a operação não foi concluída"},
};

const Linha kParcelamentosTEF[] = {{0, "Parcelado Estabelecimento"}, {1, "Parcelado Emissor"}};

const Linha kSituacoesTEF[] = {
    {0, "Aguardando Confirmação"},
    {1, "Transação Confirmada"},
    {2, "Comprovante Impresso"},
    {3, "Transação Cancelada"},
};

const Linha kModosReducao[] = {{0, "Comando"}, {1, "Automatica"}};
const Linha kModosGeracao[] = {{0, "Manual"}, {1, "Automatico"}};

// The blanks and tabs are part of the prefix and differ from row to row, so they reach the caller
// as written. A type above 3 gets no prefix at all.
const Linha kPrefixosMensagem[] = {{0, "E \t\t"}, {1, "A \t"}, {2, "I "}, {3, "C \t\t\t"}};

// Keeps only the digits of a configured number and lays them over a mask in
// which '#' stands for a digit; a value of the wrong length stays as given.
std::string Formata(const char* valor, const char* mascara) {
    std::string digitos;
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold for an accented byte.
    for (const char* p = valor; *p; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digitos += *p;
    size_t posicoes = 0;
    for (const char* m = mascara; *m; ++m)
        if (*m == '#') ++posicoes;
    // This equality is also what keeps digitos[i++] below within range: each '#' consumes exactly
    // one digit.
    if (digitos.size() != posicoes) return valor;
    std::string r;
    size_t i = 0;
    // With the mask "#####-###", the digits 01234567 become "01234-567".
    for (const char* m = mascara; *m; ++m) r += (*m == '#') ? digitos[i++] : *m;
    return r;
}

}  // namespace

std::string GetNomeEventoECF(int16_t codigo) { return Procura(kEventosECF, codigo); }
std::string GetNomeTipoPagamento(uint8_t tipo) { return Procura(kTiposPagamento, tipo); }
std::string GetNomeOrigemDocumento(uint8_t origem) { return Procura(kOrigensDocumento, origem); }
std::string GetNomeMovimentoCaixa(uint8_t movimento) {
    return Procura(kMovimentosCaixa, movimento);
}
std::string GetNomeSituacaoCupom(uint8_t situacao) { return Procura(kSituacoesCupom, situacao); }
std::string GetNomeSituacaoItem(uint8_t situacao) { return Procura(kSituacoesItem, situacao); }
std::string GetNomeTotalizadorECF(uint8_t totalizador) {
    return Procura(kTotalizadoresECF, totalizador);
}
std::string GetNomeTipoTransacaoTEF(uint8_t tipo) { return Procura(kTransacoesTEF, tipo); }
std::string GetNomeTipoParcelamentoTEF(uint8_t tipo) { return Procura(kParcelamentosTEF, tipo); }
std::string GetNomeSituacaoTransacaoTEF(uint8_t situacao) {
    return Procura(kSituacoesTEF, situacao);
}
std::string GetNomeModoReducao(uint8_t modo) { return Procura(kModosReducao, modo); }
std::string GetNomeModoGeracao(uint8_t modo) { return Procura(kModosGeracao, modo); }

// The comparison is case-sensitive: 'P' gives "P", while 'p' gives an empty string.
std::string GetCodigoProdutoServico(char tipo) {
    return (tipo == 'P' || tipo == 'S') ? std::string(1, tipo) : std::string();
}

// Accepts the same two letters as GetCodigoProdutoServico, so a new letter has to be added to
// both.
std::string GetNomeProdutoServico(char tipo) {
    if (tipo == 'P') return "Produto";
    if (tipo == 'S') return "Serviço";
    return {};
}

std::string GetIndicadorProducao(char indicador) {
    return (indicador == 'P' || indicador == 'T') ? std::string(1, indicador) : std::string();
}

// Differs from GetIndicadorProducao in one letter: 'A' is accepted here in place of 'P'.
std::string GetIndicadorArredondamento(char indicador) {
    return (indicador == 'A' || indicador == 'T') ? std::string(1, indicador) : std::string();
}

std::string GetCodigoTipoPessoa(char tipo) {
    return (tipo == 'F' || tipo == 'J') ? std::string(1, tipo) : std::string();
}

// Translates a number into a letter instead of filtering one: 0 gives "P", 1 gives "E" and 2 or
// more an empty string.
std::string GetCodigoTipoParcela(uint8_t tipo) {
    if (tipo == 0) return "P";
    if (tipo == 1) return "E";
    return {};
}

// Nothing is filtered: a null character gives a string of length one, not an empty string.
std::string GetTextoCaractere(char caractere) { return std::string(1, caractere); }

std::string GetPrefixoTipoMensagem(uint8_t tipo) { return Procura(kPrefixosMensagem, tipo); }

// The mask has 14 digit places. Punctuation in the configured value is dropped first, so it may be
// given with or without it.
std::string GetCNPJDesenvolvedor() { return Formata(VB_PAF_CNPJ, "##.###.###/####-##"); }
std::string GetIEDesenvolvedor() { return VB_PAF_IE; }
std::string GetIMDesenvolvedor() { return VB_PAF_IM; }
std::string GetRazaoSocialDesenvolvedor() { return VB_PAF_RAZAO_SOCIAL; }
std::string GetEnderecoDesenvolvedor() { return VB_PAF_ENDERECO; }
std::string GetBairroDesenvolvedor() { return VB_PAF_BAIRRO; }
// The mask needs eight digits; with any other count the configured text is returned unchanged.
std::string GetCEPDesenvolvedor() { return Formata(VB_PAF_CEP, "#####-###"); }
std::string GetCidadeDesenvolvedor() { return VB_PAF_CIDADE; }
std::string GetUFDesenvolvedor() { return VB_PAF_UF; }
std::string GetTelefoneDesenvolvedor() { return VB_PAF_TELEFONE; }
std::string GetFaxDesenvolvedor() { return VB_PAF_FAX; }
std::string GetEmailDesenvolvedor() { return VB_PAF_EMAIL; }
std::string GetResponsavelDesenvolvedor() { return VB_PAF_RESPONSAVEL; }
std::string GetNomePAF() { return VB_PAF_NOME; }

std::string GetVersaoPAF() {
    // The build checks the form; reformatting drops leading zeros ("01" -> 1).
    int maior = 0, menor = 0, revisao = 0;
    // A part that sscanf does not reach keeps its initial 0, so "2.5" would come out as "2.5.0",
    // and "01.02.03" becomes "1.2.3".
    std::sscanf(VB_PAF_VERSAO, "%d.%d.%d", &maior, &menor, &revisao);
    char texto[40];
    // The buffer is large enough for any three 32-bit values: 11 characters each with the sign,
    // two dots and the terminator make 36 of the 40.
    std::snprintf(texto, sizeof texto, "%i.%i.%i", maior, menor, revisao);
    return texto;
}

std::string GetVersaoRequisitosPAF() { return VB_PAF_VERSAO_REQUISITOS; }
// Built from the program name, so changing VB_PAF_NOME also changes the file name.
std::string GetNomeArquivoIdentificacao() { return GetNomePAF() + ".TXT"; }
std::string GetNumeroLaudo() { return VB_PAF_LAUDO; }

// assign replaces whatever the caller's vector held, so repeated calls do not pile up names. The
// entries are bare file names without a folder.
void GetListaArquivosPAF(std::vector<std::string>& lista) {
    lista.assign({
        "VbPivo.EXE",         "VbPreVenda.EXE",      "VbDocVenda.EXE",    "VbOficina.EXE",
        "VbCaixa.EXE",        "VbVendaManual.EXE",   "VbNotas.EXE",       "VbServidor.EXE",
        "VbPesagem.DLL",      "VbDriver.DLL",        "VbNucleo.DLL",      "VbTelas.DLL",
        "BemaFI32.dll",       "BemaMFD.dll",         "BemaMFD2.dll",      "Sign_Bema.dll",
        "Libeay32.dll",       "DarumaFrameWork.dll", "LeituraMFDBin.dll", "LeBin.dll",
        "InterfaceEpson.dll", "CONVECF.dll",         "Swmfd.dll",
    });
}
