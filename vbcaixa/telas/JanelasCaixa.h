#pragma once
// The till's view and main frame, made in this one place: until the sale
// screen and the till's frame land, a placeholder view and the framework's
// frame with menu 128 stand in.

class CQHZVFCMainFrame;
class wxDocManager;
class wxView;

wxView* CriaVisaoCaixa();
CQHZVFCMainFrame* CriaMolduraCaixa(wxDocManager* gerenciador, const char* titulo);
